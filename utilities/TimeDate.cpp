#include "utilities/TimeDate.h"

#include <QDate>

namespace nquarex::utilities {

std::string TimeDate::current_iso_date()
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

} // namespace nquarex::utilities
