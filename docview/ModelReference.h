#pragma once

#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/GeoId.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rkBase {
class UnitRegistry;
}

namespace nquarex::model {
class AttributeSet;
class Geo;
class Model;
class ModifyGeosCommand;
namespace geo {
class FaultSymbolsAttributeContainer;
class FieldNoteBookSymbolAttributeContainer;
class FoldSymbolsAttributeContainer;
class LineationSymbolsAttributeContainer;
class OrientationSymbolsContainer;
class PointSymbolAttributeContainer;
class StratColumnContainer;
class WellMarkerSymbolAttributeContainer;
} // namespace geo
} // namespace nquarex::model

namespace nquarex::docview {

class AbstractView;
class Document;

// A handle on one open document: nothing but the document's identifier,
// looked up in the document manager on every call, so that it never dangles.
// Once the document is closed isValid() turns false and every accessor but
// isValid and view throws the document manager's "Document does not exist".
// GUI thread only.
class ModelReference
{
public:
    // A null identifier stands for the current document at this moment.
    ModelReference(const housekeeping::DocumentId& id = housekeeping::DocumentId::null());
    // The document that owns the geo's model; the null identifier for none.
    ModelReference(std::shared_ptr<model::Geo>& geo);
    ModelReference(std::shared_ptr<const model::Geo>& geo);

    bool operator==(const ModelReference& other) const { return m_id == other.m_id; }
    bool operator!=(const ModelReference& other) const { return m_id != other.m_id; }
    const housekeeping::DocumentId& doc_id() const { return m_id; }

    bool isValid() const;
    Document& document() const;
    const Document& const_document() const;
    model::Model& model() const;
    const model::Model& const_model() const;
    rkBase::UnitRegistry& registry();
    const rkBase::UnitRegistry& const_registry() const;
    // Null when the document is gone or has no such view.
    AbstractView* view(const ViewId& id) const;
    // Null when the document is gone or the index (taken as unsigned) is not
    // below the number of views.
    AbstractView* view(int index) const;

    // Names of the attributes of the geos' part (vertex attachment for 0),
    // each once, in order of first appearance; hidden attributes (but "$V"),
    // the symbol style, display and pattern kinds and empty columns are left
    // out; a non-empty systemType keeps only that system type.
    QStringList attributeList(const std::vector<model::GeoId>& ids,
        model::AttributeHandler::PartAttachment part, std::string systemType) const;
    // The names every geo has; an empty intermediate result starts anew.
    QStringList attributeListIntersect(const std::vector<model::GeoId>& ids,
        model::AttributeHandler::PartAttachment part, std::string systemType) const;
    // The real and integer attributes of the geos' part.
    QStringList attributeListRealAndInt(const std::vector<model::GeoId>& ids,
        model::AttributeHandler::PartAttachment part, bool wellCurves) const;

    // Registers a property in the model's registry (its own defaults for
    // precision and display unit): its index and whether it is new.
    std::pair<int, bool> insertAttributeInRegistry(const std::string& name, const unsigned int& usage,
        QColor colour, const std::string& systemType, const std::string& category);
    // True when the registry knows the name; systemType then receives its
    // system type.
    bool isAttributeInRegistry(const QString& name, std::string& systemType) const;

    // The model's symbol tables, each made (with its default rows) and
    // attached to the model when it has none yet; never null.
    std::shared_ptr<model::geo::OrientationSymbolsContainer> getOrientationSymbolTable();
    std::shared_ptr<model::geo::FaultSymbolsAttributeContainer> getFaultSymbolsContainer();
    std::shared_ptr<model::geo::FoldSymbolsAttributeContainer> getFoldSymbolsContainer();
    std::shared_ptr<model::geo::LineationSymbolsAttributeContainer> getLineationSymbolsContainer();
    std::shared_ptr<model::geo::PointSymbolAttributeContainer> getPointSymbolsContainer();
    std::shared_ptr<model::geo::FieldNoteBookSymbolAttributeContainer> getFieldBookSymbolsContainer();
    std::shared_ptr<model::geo::WellMarkerSymbolAttributeContainer> getWellMarkerSymbolsContainer();
    // The model's stratigraphic column; an existing empty one is filled with
    // the default column, a missing one is made only when create is true.
    std::shared_ptr<model::geo::StratColumnContainer> getStratCol(bool create);

    // Projected wells: a well shown in a section is a copy linked to the
    // well it was made from by its "Original_well_id".
    // Remembers in the command every projected copy of the well's family
    // head (its parent, or the well itself); the head is not remembered.
    void addChildWellsToCommand(std::shared_ptr<model::Geo> well, std::shared_ptr<model::ModifyGeosCommand>& command);
    // Cuts the link of the selected projected wells as one undoable step
    // "Disconnect From Parent Well" (none when nothing was linked) and
    // clears the selection.
    void disconnectFromParentWell();
    // Cuts the link of the listed projected wells, remembering each in the
    // command first; true when a well was disconnected.
    bool disconnectFromParentWell(
        const std::vector<model::GeoId>& ids, std::shared_ptr<model::ModifyGeosCommand> command);

protected:
    QStringList attributeListNumericValues(const std::vector<model::GeoId>& ids,
        model::AttributeHandler::PartAttachment part, bool integers, bool reals, bool wellCurves) const;

private:
    void attributeList(std::shared_ptr<const model::AttributeSet> set, const std::string& systemType,
        QStringList& list, bool markerPrefix) const;

    housekeeping::DocumentId m_id;
};

} // namespace nquarex::docview
