#include "platform/osgearth/ProfileOptions.h"

#include <QString>

namespace osgEarth {

namespace {

std::string text(double value)
{
    return QString::number(value, 'g', 17).toStdString();
}

} // namespace

ProfileOptions::ProfileOptions(const Config& config)
    : m_srs(config.value("srs"))
{
    if (config.hasValue("xmin") && config.hasValue("ymin") && config.hasValue("xmax")
        && config.hasValue("ymax"))
        m_bounds = Bounds(QString::fromStdString(config.value("xmin")).toDouble(),
            QString::fromStdString(config.value("ymin")).toDouble(),
            QString::fromStdString(config.value("xmax")).toDouble(),
            QString::fromStdString(config.value("ymax")).toDouble());
}

Config ProfileOptions::getConfig() const
{
    Config config("profile");
    if (!m_srs.empty())
        config.add("srs", m_srs);
    if (m_bounds) {
        config.add("xmin", text(m_bounds->xMin));
        config.add("ymin", text(m_bounds->yMin));
        config.add("xmax", text(m_bounds->xMax));
        config.add("ymax", text(m_bounds->yMax));
    }
    return config;
}

} // namespace osgEarth
