#pragma once

#include <QDialog>
#include <QSize>

#include <string>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace nquarex::exports {

// The dialog "Save View As Image Properties": the pixel size of an image made
// from a view, edited in pixels, centimetres, inches or percent of the
// window size at a resolution, and optionally the file format. It computes
// and checks (an image too large to be held in memory disables OK); it
// renders nothing and remembers nothing: callers pass in what they stored
// and read the results after acceptance. GUI thread only.
class QSaveAsImageProperties : public QDialog
{
    Q_OBJECT

public:
    enum eUnits
    {
        ePixels = 0,
        eCentimetres = 1,
        eInches = 2,
        ePercent = 3
    };

    // windowSize: the size of the view, in pixels, both above 0.
    QSaveAsImageProperties(const QSize& windowSize, bool showFormat, QWidget* parent = nullptr);
    ~QSaveAsImageProperties() override;

    int getDpi() const;
    void setDpi(int dpi);
    eUnits getUnits() const;
    void setUnits(eUnits units);
    QSize getPixelSize() const { return m_pixelSize; }
    void setPixelSize(QSize size);
    // The factor by which the view is to be rendered.
    double getScale() const;
    // "png", "jpg", "tiff" or "bmp"; empty without the format choice.
    std::string getFormat() const { return m_format; }
    // One image made of several pictures above each other.
    void setCombinedImageMode(bool on, int images, const QString& title);

public slots:
    void widthChanged(double width);
    void heightChanged(double height);
    void resolutionChanged(int dpi);
    void unitsChanged(int units);
    void formatChanged(int index);
    void setOrigPixelSize();

protected:
    void recalcImageSize();
    double pixelsToCentimetres(int pixels);
    double pixelsToInches(int pixels);

private:
    void buildForm();

    QGroupBox* m_options = nullptr;
    QDoubleSpinBox* m_width = nullptr;
    QDoubleSpinBox* m_height = nullptr;
    QPushButton* m_setToWindowSize = nullptr;
    QSpinBox* m_resolution = nullptr;
    QComboBox* m_units = nullptr;
    QLabel* m_formatLabel = nullptr;
    QComboBox* m_formatBox = nullptr;
    QLabel* m_pixelSizeLabel = nullptr;
    QWidget* m_sizeWarningMessage = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    QSize m_pixelSize;
    QSize m_windowSize;
    double m_widthToHeight = 1.0;
    double m_heightToWidth = 1.0;
    std::string m_format;
    bool m_combined = false;
    int m_images = 0;
};

} // namespace nquarex::exports
