#pragma once

#include "model/inc/ModelMessage.h"

#include <QObject>

#include <vector>

// Slots name the message as its signal does.
namespace model = nquarex::model;

namespace mdl_test {

// Subscribes to the model messages while it lives and keeps a copy of each.
class ModelMessageRecorder : public QObject
{
    Q_OBJECT

public:
    ModelMessageRecorder();
    ~ModelMessageRecorder() override;

    std::vector<nquarex::model::ModelMessage> messages;

public slots:
    void handle_message(model::ModelMessage& msg);
};

} // namespace mdl_test
