#pragma once

#include "model/inc/SelectionMessage.h"
#include "model/inc/SelectionModeMessage.h"
#include "model/inc/SelectionPartMessage.h"
#include "model/inc/SelectionSetMessage.h"

#include <QObject>

#include <vector>

// Slots name the messages as their signals do.
namespace model = nquarex::model;

namespace mdl_test {

// Keeps a copy of every selection message delivered while it lives, and the
// order in which the kinds arrived ("g", "s", "p", "m").
class SelectionRecorder : public QObject
{
    Q_OBJECT

public:
    SelectionRecorder();
    ~SelectionRecorder() override;

    std::vector<nquarex::model::SelectionMessage> geos;
    std::vector<nquarex::model::SelectionSetMessage> sets;
    std::vector<nquarex::model::SelectionPartMessage> parts;
    std::vector<nquarex::model::SelectionModeMessage> modes;
    std::string kinds;

public slots:
    void handle_message(model::SelectionMessage& msg);
    void handle_message(model::SelectionSetMessage& msg);
    void handle_message(model::SelectionPartMessage& msg);
    void handle_message(model::SelectionModeMessage& msg);
};

} // namespace mdl_test
