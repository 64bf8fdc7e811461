#pragma once

#include "housekeeping/AbstractController.h"

#include <QString>

#include <cstdint>
#include <map>

namespace nquarex::housekeeping {

// The controller behind the progress bars of the main window, registered
// under "ProgressBarsController". It keeps the bars' captions, values and
// cancel flags by bar number for the presentations that show them; the
// frame itself fills none of them.
class ProgressBarsController : public AbstractController
{
public:
    ProgressBarsController();
    ~ProgressBarsController() override;

private:
    std::map<std::uint64_t, QString> m_captions;
    std::map<std::uint64_t, int> m_values;
    std::map<std::uint64_t, bool> m_cancellable;
};

} // namespace nquarex::housekeeping
