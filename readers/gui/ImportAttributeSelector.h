#pragma once

#include "platform/impKernel/impAttribute.h"
#include "readers/ui_attributeSelector.h"

#include <QDialog>
#include <QMap>
#include <QString>

class QListWidgetItem;

namespace rkBase {
class DisplayUnitManager;
class UnitRegistry;
} // namespace rkBase

// The small dialog from which the user picks the attribute that a column of an
// imported text file carries: the built-in coordinate, well and orientation
// names, the attributes a host offers (name to type word: "double",
// "string", "int", "color", ...) and the colour, type and identifier columns.
// It also offers whether a picked attribute goes to each vertex, each object
// or by default, and creates new attributes through the unit registry's
// attribute-creation dialog. Picks are announced by attributePicked; getId
// translates a picked name into the type id, type word and add-as kind of
// the column. Closing only hides the dialog. GUI thread only.
class ImportAttributeSelector : public QDialog, public Ui_attributeSelector
{
    Q_OBJECT

public:
    // The manager is kept for the host and not owned; the name is not used.
    ImportAttributeSelector(rkBase::DisplayUnitManager* manager, QWidget* parent, const char* name = nullptr);
    ~ImportAttributeSelector() override;

    // Builds the form and wires it.
    void setupAll();
    // Shows, raises and activates the dialog.
    void manage();
    // Hides the dialog without destroying it.
    void unmanage();

    // Neither refreshes the list.
    void setAttributes(QMap<QString, QString>& attributes);
    QMap<QString, QString> getAttributes() const;

    // Not owned.
    void setUnitRegistry(rkBase::UnitRegistry* registry);
    // A click then only enables the create button instead of picking.
    void setUseControls(bool on);
    void setImportWells(bool on);
    // Well data without positions: no coordinate and deviation names.
    void setImportWellDataOnly(bool on);
    // The kind of well file (the options' wellImportType); 1, 3, 4 and 8
    // change the built-in names.
    void setWellImportType(int type);
    void setUseAllDataTypes();

    // Refills the list with the built-in names, the host's attributes (some
    // left out) and the colour, type and identifier columns.
    void updateChooser();
    // Refills the list with the host's attributes only.
    void updateLimitedChooser();

    // Whether a click on the name counts as a pick.
    virtual bool labelPicked(const QString& name);
    // False when the name cannot be assigned; otherwise true with the type
    // and add-as kind filled and, for the built-in names, the type id.
    bool getId(const QString& name, int& id, QString& type, impAttribute::AddAsType& addAs);
    void doSelection(const QString& name);
    void doDeletion(const QString& name);
    // True for an empty text or one that begins with a space.
    static bool blankLabel(const QString& text);
    void updateBtn() { }

signals:
    void attributePicked(const QString& name);
    void attributePickedForDeletion(const QString& name);

public slots:
    void reject() override;
    void closeBtn_Slot();
    void createNew_Slot();
    void itemClicked(QListWidgetItem* item);
    void itemDblClicked(QListWidgetItem* item);

private:
    impAttribute::AddAsType chosenAddAs() const;

    bool use_controls = false;
    bool import_wells = false;
    bool import_well_data_only = false;
    rkBase::UnitRegistry* registry = nullptr;
    rkBase::DisplayUnitManager* display_unit_manager;
    int well_import_type = 3;
    QMap<QString, QString> attributes;
};
