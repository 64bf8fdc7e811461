#include "model/tests/SelectionRecorder.h"

namespace mdl_test {

using namespace nquarex::model;

SelectionRecorder::SelectionRecorder()
{
    SelectionMessage::subscribe(this);
    SelectionSetMessage::subscribe(this);
    SelectionPartMessage::subscribe(this);
    SelectionModeMessage::subscribe(this);
}

SelectionRecorder::~SelectionRecorder()
{
    SelectionMessage::unsubscribe(this);
    SelectionSetMessage::unsubscribe(this);
    SelectionPartMessage::unsubscribe(this);
    SelectionModeMessage::unsubscribe(this);
}

void SelectionRecorder::handle_message(model::SelectionMessage& msg)
{
    geos.push_back(msg);
    kinds += 'g';
}

void SelectionRecorder::handle_message(model::SelectionSetMessage& msg)
{
    sets.push_back(msg);
    kinds += 's';
}

void SelectionRecorder::handle_message(model::SelectionPartMessage& msg)
{
    parts.push_back(msg);
    kinds += 'p';
}

void SelectionRecorder::handle_message(model::SelectionModeMessage& msg)
{
    modes.push_back(msg);
    kinds += 'm';
}

} // namespace mdl_test
