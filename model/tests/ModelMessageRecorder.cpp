#include "model/tests/ModelMessageRecorder.h"

namespace mdl_test {

ModelMessageRecorder::ModelMessageRecorder()
{
    nquarex::model::ModelMessage::subscribe(this, Qt::DirectConnection);
}

ModelMessageRecorder::~ModelMessageRecorder()
{
    nquarex::model::ModelMessage::unsubscribe(this);
}

void ModelMessageRecorder::handle_message(model::ModelMessage& msg)
{
    messages.push_back(msg);
}

} // namespace mdl_test
