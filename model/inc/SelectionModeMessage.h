#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"

namespace nquarex::model {

// Announces a change of a selection's modes: part mode and part type, the
// picking styles of the tools, the any-or-all rule and the object-type
// filter. Unlike the other selection messages it has no document-set flag.
class SelectionModeMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum ModeChange
    {
        PartModeOff = 1,
        PartTypeVertex = 2,
        PartTypeFace = 8,
        PartTypeCell = 16,
        PartModeOn = 17,
        PickLoopOn = 18,
        PickLoopOff = 19,
        PickRectOn = 20,
        PickRectOff = 21,
        PickRectOrientedOn = 22,
        PickRectOrientedOff = 23,
        PickToolOn = 24,
        PickToolOff = 25,
        SelectionModeAny = 26,
        SelectionModeAll = 27,
        ObjectTypeFilterChanged = 28,
        ModeChangeNone = 29
    };

    SelectionModeMessage(housekeeping::DocumentId id, ModeChange change);
    SelectionModeMessage();
    SelectionModeMessage(const SelectionModeMessage& other);
    SelectionModeMessage& operator=(const SelectionModeMessage& other) = default;
    ~SelectionModeMessage() override;

    // A new empty message on the heap, owned by the caller until dispatched.
    static SelectionModeMessage* instance();
    // Connects the receiver's slot "handle_message(model::SelectionModeMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    const housekeeping::DocumentId& document_id() const { return m_document_id; }
    void document_id(housekeeping::DocumentId id) { m_document_id = id; }
    ModeChange change() const { return m_change; }
    void setChange(ModeChange change) { m_change = change; }

signals:
    void message_dispatched(model::SelectionModeMessage& msg);

private:
    static SelectionModeMessage& class_instance();
    void class_instance_dispatch(SelectionModeMessage* p_message);

    housekeeping::DocumentId m_document_id;
    ModeChange m_change = ModeChangeNone;
};

} // namespace nquarex::model
