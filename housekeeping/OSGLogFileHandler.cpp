#include "housekeeping/OSGLogFileHandler.h"

#include "housekeeping/ErrorProtocol.h"

void OSGLogFileHandler::notify(osg::NotifySeverity severity, const char* message)
{
    if (severity == osg::ALWAYS || severity == osg::FATAL)
        nquarex::housekeeping::ErrorProtocol::const_instance().log_message(message ? message : "");
}
