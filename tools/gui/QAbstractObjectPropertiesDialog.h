#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"

#include <QDialog>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QTabWidget;
class QTextBrowser;

namespace rkBase {
class QRKColorButton;
}

namespace nquarex::housekeeping {
class AbstractCommand;
class CompositeCommand;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::tools::gui {

// The frame of every object properties dialog: a tool window over one or
// several geos of one document. It keeps the geos being edited, offers the
// "Notes" tab (the object attribute "note") and turns the edits that all
// kinds of geo share (name, colour, line style and width, pattern and its
// background, horizon, fault, closed, construction-line and contour flags,
// strain) into undoable commands on every geo of the list; the model is
// changed only through the command manager. Derived dialogs build their
// forms, fill the document, model and geo members and connect their
// widgets to the slots here. GUI thread only.
class QAbstractObjectPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    ~QAbstractObjectPropertiesDialog() override;

    // Rebuilds the form from the model; nothing here.
    virtual void refresh();
    // Called after the geos' time or depth domain was changed.
    virtual void updateTimeDepth();
    // Called by setFault_slot before its command is inserted, so that a
    // derived dialog can add commands to the same undo step.
    virtual void updateFaultSetting(bool isFault, std::shared_ptr<housekeeping::CompositeCommand> command);
    // Adds to the composite the undoable removal of the fault display
    // attributes of every geo.
    void clearFaultDisplaySetting(std::shared_ptr<housekeeping::CompositeCommand> command);

    const std::vector<model::GeoId>& geoIds() const { return m_geoIds; }

protected slots:
    // Renames the geos to the sending line edit's text; an empty text
    // shows the name again instead.
    virtual void setName_slot();
    virtual void setFault_slot(bool isFault);
    virtual void setClosed_slot(bool closed);
    void setColor_slot(const QColor& colour);
    void lineStyleComboBoxChanged_slot(int index);
    void lineWidthChanged_slot(int width);
    void patternChanged_slot(int index);
    void patterncolorChanged_slot(const QColor& colour);
    // An empty name takes the geos out of their horizon; a name taken by a
    // set of another kind is refused.
    void setHorizon_slot(const QString& text);
    void setConstructionLine_slot(bool on);
    void setContour_slot(bool on);
    void clipboardDataChanged();
    void printText();
    void saveNoteToFile();
    // Stores an edited note in every geo with one command.
    void saveNoteToModel();
    void noteHasChanged(bool changed);
    void displayUnitChanged();
    void strainActive(bool active);
    void strainReset();

protected:
    // A null parent becomes the main window.
    explicit QAbstractObjectPropertiesDialog(QWidget* parent);

    // Stores a changed note before the dialog goes.
    void closeEvent(QCloseEvent* event) override;

    void addNoteTab(QTabWidget* tabs);
    void loadNoteFromModel();
    void fillLineStyleCombo(QComboBox* styles, QSpinBox* width);
    void fillPatternCombo(QComboBox* patterns, rkBase::QRKColorButton* background);
    // For an editable horizon box that loses the focus.
    void handleHorizonChange(QWidget* widget);
    void updateStrainIcon(QCheckBox* box, bool active);

    bool m_internalChange = false;
    housekeeping::DocumentId m_documentId;
    model::Model* m_model = nullptr;
    std::vector<model::GeoId> m_geoIds;
    bool m_noteChanged = false;
    QAction* m_copyTextAction = nullptr;
    QAction* m_pasteTextAction = nullptr;
    QAction* m_saveToModelAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_cutTextAction = nullptr;
    QAction* m_selectAllTextAction = nullptr;
    QAction* m_printAction = nullptr;
    QTextBrowser* m_textBrowser = nullptr;

private:
    // Inserts the command with the internal-change flag set meanwhile.
    void insertInternal(std::shared_ptr<housekeeping::AbstractCommand> command);
};

} // namespace nquarex::tools::gui
