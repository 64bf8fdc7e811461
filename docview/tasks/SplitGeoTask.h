#pragma once

#include "model/inc/GeoId.h"
#include "model/utilities/Task.h"

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace nquarex::housekeeping {
class CompositeCommand;
}

namespace nquarex::model {
class Geo;
class Model;
class ReplaceGeosCommand;
} // namespace nquarex::model

namespace nquarex::docview::tasks {

// The base of the tasks that split point clouds into new clouds: each new
// cloud takes the source's object attributes, sets and section, and its
// vertices keep their positions and attributes. Every split source is
// recorded in a replacement command; all of them form the one undo step
// "Split Point Cloud", inserted on completion when it holds a command. The
// tasks cannot be cancelled.
class SplitGeoTask : public model::mdl_utilities::Task
{
    Q_OBJECT

public:
    explicit SplitGeoTask(model::Model& model);
    ~SplitGeoTask() override;

    void taskWillBegin() override;
    void taskHasCompleted() override;

    std::shared_ptr<housekeeping::CompositeCommand> compositeCommand() const { return m_command; }

protected:
    // Builds a new cloud of the source's vertices with these keys (in that
    // order), named by name when one is given, inserts it and records
    // (replaced, new) in the command; afterVertex runs after each vertex.
    // The null id when no cloud could be built.
    model::GeoId buildCloud(const std::shared_ptr<const model::Geo>& source, const std::vector<std::uint64_t>& keys,
        const std::string* name, const model::GeoId& replaced, model::ReplaceGeosCommand& command,
        const std::function<void()>& afterVertex);

    model::Model* m_model;
    std::shared_ptr<housekeeping::CompositeCommand> m_command;
};

} // namespace nquarex::docview::tasks
