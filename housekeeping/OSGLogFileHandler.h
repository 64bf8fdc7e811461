#pragma once

#include <osg/Notify>

// Routes the scene graph's serious notices into the error protocol: messages
// of the levels ALWAYS and FATAL are logged, all others dropped. Installed as
// the scene graph's notify handler at start, which owns it from then on;
// called on whatever thread the scene graph reports from.
class OSGLogFileHandler : public osg::NotifyHandler
{
public:
    OSGLogFileHandler() = default;

    void notify(osg::NotifySeverity severity, const char* message) override;

protected:
    ~OSGLogFileHandler() override = default;
};
