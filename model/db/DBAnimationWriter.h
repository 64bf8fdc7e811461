#pragma once

#include "model/db/AnimationDetails.h"
#include "model/db/DBWriter.h"

#include <vector>

namespace nquarex::model::db {

// Writes a project's animation scenarios: clears the stored ones, then one
// record per scenario in list order.
class DBAnimationWriter : public DBWriter
{
public:
    DBAnimationWriter(Model& model, const QString& folderPath, const std::vector<AnimationDetails>& list,
        const QString& text = QString());

    // False without an open project store, when the store cannot be
    // prepared, or when a record is not written (those before it stay).
    bool saveAnimationScenario();

private:
    std::vector<AnimationDetails> m_list;
    QString m_text;
};

} // namespace nquarex::model::db
