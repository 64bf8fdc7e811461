#include "housekeeping/QNQuarexApplication.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ErrorProtocol.h"
#include "utilities/Exception.h"

#include <QIcon>

#include <exception>

namespace nquarex::housekeeping {

QNQuarexApplication::QNQuarexApplication(int& argc, char** argv, bool gui)
    : QApplication(argc, argv)
    , m_gui(gui)
{
    const QString product
        = QString::fromStdString(rkBase::rkProductInfo::const_instance().product_name()).toLower();
    setWindowIcon(QIcon(QStringLiteral(":/quarex/Resources/") + product + QStringLiteral("64x64.png")));
}

QNQuarexApplication::~QNQuarexApplication() = default;

bool QNQuarexApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (nquarex::Exception& exception) {
        exception.caught_here(__FILE__, __LINE__);
        ErrorProtocol::const_instance().log_exception(exception);
    } catch (const std::exception& exception) {
        ErrorProtocol::const_instance().log_exception(exception);
    }
    return false;
}

} // namespace nquarex::housekeeping
