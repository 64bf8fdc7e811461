#include "housekeeping/ErrorProtocol.h"

#include "base/qt/product/rkProductInfo.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"
#include "utilities/SystemPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

namespace nquarex::housekeeping {

namespace {

constexpr int LOG_FILE_COUNT = 20;

// The file of a protocol that has been torn down: a protocol made again late
// in the exit (by a singleton that logs from its destructor) appends to it
// instead of starting a new file.
std::string& ended_log_file()
{
    static std::string name;
    return name;
}

std::string preferences_log_base()
{
    try {
        QString folder = utilities::url_to_filesystem(
            utilities::SystemPaths::instance().user_preferences_path(utilities::SystemPaths::Read));
        if (folder.isEmpty())
            return std::string();
        if (!folder.endsWith('/'))
            folder += '/';
        return folder.toStdString() + rkBase::rkProductInfo::const_instance().product_name();
    } catch (const nquarex::Exception&) {
    } catch (const std::exception&) {
    }
    return std::string();
}

} // namespace

ErrorProtocol::ErrorProtocol()
    : ErrorProtocol(preferences_log_base())
{
}

ErrorProtocol::ErrorProtocol(const std::string& base)
{
    if (!ended_log_file().empty()) {
        m_log_file_name = ended_log_file();
        return;
    }
    if (base.empty())
        return;
    m_log_file_name = choose_log_file(base);
    open_log();
}

ErrorProtocol::~ErrorProtocol()
{
    write_entry([](std::ostream& out) { out << "************** END OF ERROR LOG ***************\n"; });
}

std::unique_ptr<ErrorProtocol> ErrorProtocol::s_holder;

std::unique_ptr<ErrorProtocol>& ErrorProtocol::get_instance()
{
    std::unique_ptr<ErrorProtocol>& holder = s_holder;
    static std::mutex creation;
    static bool destructorMade = false;
    std::lock_guard<std::mutex> lock(creation);
    if (!holder)
        holder.reset(new ErrorProtocol());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<ErrorProtocol>(holder.get(), rkBase::rkDestructionPhase(5));
    }
    return holder;
}

void ErrorProtocol::destroy_instance()
{
    if (!s_holder)
        return;
    ended_log_file() = s_holder->m_log_file_name;
    s_holder.reset();
}

ErrorProtocol& ErrorProtocol::instance()
{
    return *get_instance();
}

const ErrorProtocol& ErrorProtocol::const_instance()
{
    return *get_instance();
}

std::string ErrorProtocol::choose_log_file(const std::string& base)
{
    QDateTime reference = QDateTime::currentDateTime();
    int oldest = 1;
    for (int n = 1;; ++n) {
        const std::string candidate = base + "_" + std::to_string(n) + ".log";
        const QFileInfo info(QString::fromStdString(candidate));
        if (!info.exists())
            return candidate;
        const QDateTime written = info.lastModified();
        if (written < reference) {
            reference = written;
            oldest = n;
        }
        if (n == LOG_FILE_COUNT)
            return base + "_" + std::to_string(oldest) + ".log";
    }
}

void ErrorProtocol::open_log()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::ofstream out(m_log_file_name, std::ios::out | std::ios::trunc);
    if (!out)
        return;
    out << "************ ERROR LOG OPENED ************ \n\n";
    out << "SYSTEM INFROMATION\n";
    rkBase::rkProductInfo::instance().write_to_log(out);
    try {
        utilities::SystemPaths::const_instance().write_to_log(out);
    } catch (const nquarex::Exception&) {
    } catch (const std::exception&) {
    }
    out << "************ ERROR LOG BEGIN  ************ \n";
}

bool ErrorProtocol::open_for_append(std::ofstream& stream) const
{
    if (m_log_file_name.empty())
        return false;
    stream.open(m_log_file_name, std::ios::out | std::ios::app);
    return static_cast<bool>(stream);
}

template<class Writer>
void ErrorProtocol::write_entry(Writer writer) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::ofstream out;
    if (!open_for_append(out))
        return;
    writer(out);
}

void ErrorProtocol::log_assert(
    const char* condition, const char* function, const char* file, unsigned line) const
{
    const QString text = QStringLiteral("%1:%2 ASSERT FAILED in %3: %4")
                             .arg(QString::fromUtf8(file ? file : ""))
                             .arg(line)
                             .arg(QString::fromUtf8(function ? function : ""))
                             .arg(QString::fromUtf8(condition ? condition : ""));
    const QByteArray bytes = text.toUtf8();
    write_entry([&bytes](std::ostream& out) { out << bytes.constData() << '\n'; });
}

void ErrorProtocol::log_message(const std::string& text) const
{
    write_entry([&text](std::ostream& out) { out << text << '\n'; });
}

void ErrorProtocol::log_command(const std::string& text) const
{
    write_entry([&text](std::ostream& out) { out << text; });
}

void ErrorProtocol::log_exception(const nquarex::Exception& exception) const
{
    write_entry([&exception](std::ostream& out) {
        out << "NQUAREX EXCEPTION THROWN:\n";
        exception.log_information(out);
        out << "\n\n";
    });
}

void ErrorProtocol::log_exception(const std::exception& exception) const
{
    write_entry(
        [&exception](std::ostream& out) { out << "STD EXCEPTION THROWN:" << exception.what() << "\n\n"; });
}

void ErrorProtocol::log_fatal_error(const std::string& text) const
{
    write_entry(
        [&text](std::ostream& out) { out << "FATAL ERROR!\nFurther Information: " << text << "\n\n"; });
}

void ErrorProtocol::log_fatal_error(const nquarex::Exception& exception) const
{
    write_entry([&exception](std::ostream& out) {
        out << "fatal error!\nCause: nquarex::Exception\nFurther Information: ";
        exception.log_information(out);
    });
}

void ErrorProtocol::log_fatal_error(const std::exception& exception) const
{
    write_entry([&exception](std::ostream& out) {
        out << "FATAL ERROR!\nCause: std::exception\nFurther Information: " << exception.what() << "\n";
    });
}

} // namespace nquarex::housekeeping
