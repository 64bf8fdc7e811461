#pragma once

#include "base/core/TrkDestructor.h"
#include "base/qt/product/rkProductInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSettings>
#include <QWidget>

#include <functional>
#include <string>

namespace panel_test {

// Runs the program as the given product for the life of the object: the
// product information is filled as a program's start-up does, and afterwards
// torn down again and the application's names restored for the other tests.
class ScopedProduct
{
public:
    explicit ScopedProduct(const std::string& product)
        : m_organisation(QCoreApplication::organizationName())
        , m_domain(QCoreApplication::organizationDomain())
        , m_application(QCoreApplication::applicationName())
        , m_version(QCoreApplication::applicationVersion())
    {
        rkBase::rkProductInfo::instance().init("RKX", product, 2016, 2, 2, "May 13 2016 @ 15:47:37");
    }
    ~ScopedProduct()
    {
        // Owned by the destruction manager once made.
        auto* destructor = new rkBase::TrkDestructor<rkBase::rkProductInfo>(nullptr);
        destructor->destroy();
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setOrganizationDomain(m_domain);
        QCoreApplication::setApplicationName(m_application);
        QCoreApplication::setApplicationVersion(m_version);
    }
    ScopedProduct(const ScopedProduct&) = delete;
    ScopedProduct& operator=(const ScopedProduct&) = delete;

private:
    QString m_organisation;
    QString m_domain;
    QString m_application;
    QString m_version;
};

// Removes a settings group, so that a test starts from a store without it.
inline void clearSettingsGroup(const QString& group)
{
    QSettings settings;
    settings.remove(group);
    settings.sync();
}

// Spins the event loop until done() holds or the time runs out.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// What the widget paints, at one image pixel per widget pixel.
inline QImage grabImage(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace panel_test
