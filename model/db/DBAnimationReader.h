#pragma once

#include "model/db/AbstractKeyValueStore.h"
#include "model/db/AnimationDetails.h"
#include "model/db/DBKeyValue.h"
#include "model/db/DBReader.h"

#include <vector>

namespace nquarex::model::db {

// "animation|0000000000": the scenario at a position of the list.
class DBAnimationKey : public DBKey
{
public:
    explicit DBAnimationKey(quint64 position);
    static bool range(std::string& from, std::string& to);
};

class DBAnimationReaderVisitor : public KeyValueStoreVisitor
{
public:
    bool visit(std::uint64_t index, const std::string& key, const std::string& value) override;
    std::vector<AnimationDetails> m_list;
};

// Reads the animation scenarios of a project store.
class DBAnimationReader : public DBReader
{
public:
    DBAnimationReader(Model& model, const QString& folderPath, const std::vector<AnimationDetails>& unused,
        rkBase::AbstractProgress* progress);

    // The scenarios of the reader's own store (after configure).
    bool loadAnimations();
    const std::vector<AnimationDetails>& animationList() const { return m_list; }

    // The scenarios of a store in list order; after an unreadable record
    // those read before it, with a warning.
    static std::vector<AnimationDetails> loadAnimations(AbstractKeyValueStore* store);

private:
    std::vector<AnimationDetails> m_list;
    rkBase::AbstractProgress* m_progress;
};

} // namespace nquarex::model::db
