#include "housekeeping/gui/AbstractPreferences.h"

namespace nquarex::housekeeping::gui {

AbstractPreferences::AbstractPreferences(QWidget* parent)
    : QWidget(parent)
{
}

AbstractPreferences::~AbstractPreferences() = default;

bool AbstractPreferences::isValidPanel()
{
    return true;
}

void AbstractPreferences::read(const std::string&)
{
}

void AbstractPreferences::write(const std::string&)
{
}

} // namespace nquarex::housekeeping::gui
