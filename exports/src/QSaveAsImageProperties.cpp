#include "exports/src/QSaveAsImageProperties.h"

#include "base/qt/widgets/QRKHelpButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace nquarex::exports {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("SaveAsImageProperties", text);
}

} // namespace

QSaveAsImageProperties::QSaveAsImageProperties(const QSize& windowSize, bool showFormat, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_pixelSize(windowSize)
    , m_windowSize(windowSize)
{
    if (windowSize.height() > 0)
        m_widthToHeight = static_cast<double>(windowSize.width()) / windowSize.height();
    if (windowSize.width() > 0)
        m_heightToWidth = static_cast<double>(windowSize.height()) / windowSize.width();
    buildForm();
    unitsChanged(m_units->currentIndex());
    if (showFormat) {
        formatChanged(m_formatBox->currentIndex());
    } else {
        m_formatBox->hide();
        m_formatLabel->hide();
    }
    connect(m_width, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &QSaveAsImageProperties::widthChanged);
    connect(m_height, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &QSaveAsImageProperties::heightChanged);
    connect(m_resolution, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &QSaveAsImageProperties::resolutionChanged);
    connect(m_units, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QSaveAsImageProperties::unitsChanged);
    connect(m_formatBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QSaveAsImageProperties::formatChanged);
    connect(m_setToWindowSize, &QPushButton::clicked, this, &QSaveAsImageProperties::setOrigPixelSize);
    resize(width(), minimumSizeHint().height());
}

QSaveAsImageProperties::~QSaveAsImageProperties() = default;

void QSaveAsImageProperties::buildForm()
{
    setObjectName(QStringLiteral("SaveAsImageProperties"));
    resize(356, 352);
    setWindowTitle(formText("Save View As Image Properties"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    m_options = new QGroupBox(this);
    m_options->setObjectName(QStringLiteral("optionsGroupBox"));
    auto* grid = new QGridLayout(m_options);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(formText(text), m_options);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto sizeBox = [this](const char* name) {
        auto* box = new QDoubleSpinBox(m_options);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setRange(1, 100000);
        return box;
    };
    grid->addWidget(label("label", "Width"), 0, 0);
    m_width = sizeBox("m_width");
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(label("label_2", "Height"), 1, 0);
    m_height = sizeBox("m_height");
    grid->addWidget(m_height, 1, 1);
    m_setToWindowSize = new QPushButton(formText("Set to Window Size"), m_options);
    m_setToWindowSize->setObjectName(QStringLiteral("m_setToWindowSize"));
    grid->addWidget(m_setToWindowSize, 2, 1);
    grid->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    grid->addWidget(label("label_3", "Resolution"), 4, 0);
    m_resolution = new QSpinBox(m_options);
    m_resolution->setObjectName(QStringLiteral("m_resolution"));
    m_resolution->setAlignment(right);
    m_resolution->setRange(1, 10000);
    m_resolution->setValue(90);
    m_resolution->setSuffix(formText(" dpi"));
    grid->addWidget(m_resolution, 4, 1);
    grid->addWidget(label("label_4", "Units"), 6, 0);
    m_units = new QComboBox(m_options);
    m_units->setObjectName(QStringLiteral("m_units"));
    m_units->addItems({ formText("Pixels"), formText("Centimetres"), formText("Inches"), formText("Percent") });
    grid->addWidget(m_units, 6, 1);
    grid->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed), 8, 0);
    m_formatLabel = label("m_formatLabel", "Format");
    grid->addWidget(m_formatLabel, 9, 0);
    m_formatBox = new QComboBox(m_options);
    m_formatBox->setObjectName(QStringLiteral("m_format"));
    m_formatBox->addItems(
        { formText("PNG (*.png)"), formText("JPEG (*.jpg)"), formText("TIFF (*.tiff)"), formText("BMP (*.bmp)") });
    grid->addWidget(m_formatBox, 9, 1);
    m_pixelSizeLabel = label("m_pixelSize", "Total size: 1200 x 1200 pixels");
    m_pixelSizeLabel->setAlignment(right);
    grid->addWidget(m_pixelSizeLabel, 10, 0, 1, 2);
    grid->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 11, 0);

    m_sizeWarningMessage = new QWidget(m_options);
    m_sizeWarningMessage->setObjectName(QStringLiteral("m_sizeWarningMessage"));
    auto* warningLayout = new QFormLayout(m_sizeWarningMessage);
    warningLayout->setObjectName(QStringLiteral("formLayout_5"));
    warningLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* symbol = new QLabel(m_sizeWarningMessage);
    symbol->setObjectName(QStringLiteral("WarningSymbol"));
    symbol->setPixmap(QPixmap(QStringLiteral(":/rkBaseQt/Resources/exclamation.png")));
    symbol->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    symbol->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* warning = new QLabel(formText("<html><head/><body><p><span style=\" font-weight:600;\">Error: This image is "
                                        "too large to be exported.</span></p><p>Please reduce its dimensions or "
                                        "resolutiuon.</p></body></html>"),
        m_sizeWarningMessage);
    warning->setObjectName(QStringLiteral("ImageSizeWarning"));
    warning->setMinimumWidth(216);
    warning->setWordWrap(true);
    warningLayout->addRow(symbol, warning);
    grid->addWidget(m_sizeWarningMessage, 12, 0, 1, 2);

    layout->addWidget(m_options);
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget_2"));
    auto* row = new QHBoxLayout(buttons);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* help = new rkBase::QRKHelpButton(buttons);
    help->setObjectName(QStringLiteral("helpButton"));
    help->setHelpLocation(tr("QUAREX_SAVE_AS_IMAGE"));
    row->addWidget(help);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(formText("OK"), buttons);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setShortcut(QKeySequence(formText("Return")));
    m_okButton->setDefault(true);
    row->addWidget(m_okButton);
    m_cancelButton = new QPushButton(formText("Cancel"), buttons);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setShortcut(QKeySequence(formText("Esc")));
    row->addWidget(m_cancelButton);
    layout->addWidget(buttons);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int QSaveAsImageProperties::getDpi() const
{
    return m_resolution->value();
}

void QSaveAsImageProperties::setDpi(int dpi)
{
    m_resolution->setValue(dpi);
}

QSaveAsImageProperties::eUnits QSaveAsImageProperties::getUnits() const
{
    return static_cast<eUnits>(m_units->currentIndex());
}

void QSaveAsImageProperties::setUnits(eUnits units)
{
    m_units->setCurrentIndex(static_cast<int>(units));
}

void QSaveAsImageProperties::setPixelSize(QSize size)
{
    m_pixelSize = size;
    unitsChanged(m_units->currentIndex());
}

double QSaveAsImageProperties::getScale() const
{
    const double byHeight = m_windowSize.height() > 0
        ? static_cast<double>(m_pixelSize.height()) / m_windowSize.height() : 1.0;
    const double byWidth = m_windowSize.width() > 0
        ? static_cast<double>(m_pixelSize.width()) / m_windowSize.width() : 1.0;
    return std::max(byHeight, byWidth);
}

void QSaveAsImageProperties::setCombinedImageMode(bool on, int images, const QString& title)
{
    m_combined = on;
    m_images = images;
    m_options->setTitle(on ? title : QString());
    recalcImageSize();
}

void QSaveAsImageProperties::unitsChanged(int units)
{
    {
        const QSignalBlocker blockWidth(m_width);
        const QSignalBlocker blockHeight(m_height);
        if (m_windowSize.width() > 0)
            m_heightToWidth = static_cast<double>(m_windowSize.height()) / m_windowSize.width();
        if (m_windowSize.height() > 0)
            m_widthToHeight = static_cast<double>(m_windowSize.width()) / m_windowSize.height();
        const double dpi = m_resolution->value();
        const int w = m_pixelSize.width();
        const int h = m_pixelSize.height();
        auto setUp = [this](int decimals, double minimum, const QString& suffix) {
            for (QDoubleSpinBox* box : { m_width, m_height }) {
                box->setDecimals(decimals);
                box->setMinimum(minimum);
                box->setSuffix(suffix);
            }
        };
        switch (units) {
        case eCentimetres:
            setUp(2, 0.01, QStringLiteral(" cm"));
            m_width->setValue(w / dpi * 2.54 + 0.0099);
            m_height->setValue(h / dpi * 2.54 + 0.0099);
            break;
        case eInches:
            setUp(2, 0.01, QStringLiteral(" in"));
            m_width->setValue(w / dpi + 0.0099);
            m_height->setValue(h / dpi + 0.0099);
            break;
        case ePercent: {
            setUp(0, 1, QStringLiteral(" %"));
            const int percent = m_windowSize.width() > 0 ? (w * 100) / m_windowSize.width() : 100;
            m_width->setValue(percent);
            m_height->setValue(m_width->value());
            m_heightToWidth = 1.0;
            m_widthToHeight = 1.0;
            break;
        }
        default:
            setUp(0, 1, QStringLiteral(" px"));
            m_width->setValue(w);
            m_height->setValue(h);
            break;
        }
    }
    recalcImageSize();
}

double QSaveAsImageProperties::pixelsToCentimetres(int pixels)
{
    return pixels / static_cast<double>(m_resolution->value()) * 2.54 + 0.0099;
}

double QSaveAsImageProperties::pixelsToInches(int pixels)
{
    return pixels / static_cast<double>(m_resolution->value()) + 0.0099;
}

void QSaveAsImageProperties::widthChanged(double width)
{
    {
        const QSignalBlocker block(m_height);
        m_height->setValue(width * m_heightToWidth);
    }
    recalcImageSize();
}

void QSaveAsImageProperties::heightChanged(double height)
{
    {
        const QSignalBlocker block(m_width);
        m_width->setValue(height * m_widthToHeight);
    }
    recalcImageSize();
}

void QSaveAsImageProperties::resolutionChanged(int)
{
    recalcImageSize();
}

void QSaveAsImageProperties::formatChanged(int index)
{
    static const char* const formats[] = { "png", "jpg", "tiff", "bmp" };
    if (index >= 0 && index < 4)
        m_format = formats[index];
}

void QSaveAsImageProperties::setOrigPixelSize()
{
    m_pixelSize = m_windowSize;
    unitsChanged(m_units->currentIndex());
}

void QSaveAsImageProperties::recalcImageSize()
{
    const double dpi = m_resolution->value();
    double w = m_width->value();
    double h = m_height->value();
    switch (m_units->currentIndex()) {
    case eCentimetres:
        w = w * dpi / 2.54;
        h = h * dpi / 2.54;
        break;
    case eInches:
        w *= dpi;
        h *= dpi;
        break;
    case ePercent:
        w = w * m_windowSize.width() / 100.0;
        h = h * m_windowSize.height() / 100.0;
        break;
    default:
        break;
    }
    m_pixelSize = QSize(static_cast<int>(w), static_cast<int>(h));

    const double shownHeight = m_combined && m_images > 0 ? static_cast<double>(m_pixelSize.height()) * m_images
                                                          : static_cast<double>(m_pixelSize.height());
    m_pixelSizeLabel->setText(QStringLiteral("Total size: %1 x %2 pixels")
                                  .arg(m_pixelSize.width())
                                  .arg(QString::number(shownHeight, 'g', 6)));

    // The limits of one 32-bit image held in memory.
    const int width = m_pixelSize.width();
    const int height = m_pixelSize.height();
    const std::int32_t line = static_cast<std::int32_t>(static_cast<std::uint32_t>(width) * 4u);
    const bool acceptable = width <= 0x3FFFFFF && line > 0 && height > 0 && height <= INT_MAX / line
        && height <= (1 << 28) - 1;
    m_sizeWarningMessage->setVisible(!acceptable);
    m_okButton->setEnabled(acceptable);
    if (!acceptable)
        resize(this->width(), minimumSizeHint().height());
    m_setToWindowSize->setEnabled(m_pixelSize != m_windowSize);
}

} // namespace nquarex::exports
