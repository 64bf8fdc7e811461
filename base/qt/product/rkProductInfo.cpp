#include "base/qt/product/rkProductInfo.h"

#include "base/qt/rkBuildInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cstring>

namespace rkBase {

rkProductInfo::rkProductInfo() = default;

rkProductInfo::~rkProductInfo() = default;

rkProductInfo::Holder rkProductInfo::m_holder;
bool rkProductInfo::m_destructorMade = false;

rkProductInfo::Holder& rkProductInfo::get_instance()
{
    if (!m_holder)
        m_holder.reset(new rkProductInfo());
    if (!m_destructorMade) {
        m_destructorMade = true;
        // Owned by the destruction manager from here on. One object serves the
        // whole process: after a tear-down the next access refills the holder,
        // and a later run of the destruction manager empties it again.
        new TrkDestructor<rkProductInfo>(m_holder.get(), rkDestructionPhase(5));
    }
    return m_holder;
}

void rkProductInfo::destroy_instance()
{
    m_holder.reset();
}

rkProductInfo& rkProductInfo::instance()
{
    return *get_instance();
}

const rkProductInfo& rkProductInfo::const_instance()
{
    return *get_instance();
}

void rkProductInfo::init(const std::string& product_name)
{
    const std::string buildDate
        = std::string(buildinfo::compilationDate) + " @ " + std::string(buildinfo::compilationTime);
    instance().init(buildinfo::organisationName, product_name, buildinfo::majorVersion,
        buildinfo::minorVersion, buildinfo::microVersion, buildDate);
}

void rkProductInfo::init(const std::string& organisation, const std::string& product, unsigned major,
    unsigned minor, char micro, const std::string& build_date)
{
    m_organizationName = organisation;
    m_productName = product;

    const QString productText = QString::fromStdString(product);
    // The marketing name follows the build's own release, not the arguments.
    if (std::strncmp(buildinfo::releaseTag, "rel", 3) == 0) {
        m_marketingName = QStringLiteral("%1%2.%3")
                              .arg(productText, QString::number(buildinfo::majorVersion),
                                  QString::number(buildinfo::minorVersion))
                              .toStdString();
    } else {
        m_marketingName = QStringLiteral("%1%2")
                              .arg(productText, QString::fromUtf8(buildinfo::versionLabel))
                              .toStdString();
    }

    m_versionNumber
        = QString::asprintf("%u.%u.%u", major, minor, static_cast<unsigned>(static_cast<int>(micro)))
              .toStdString();
    m_buildDate = build_date;
    m_buildNumber = buildinfo::buildNumber;
    m_majorVersion = major;
    m_minorVersion = minor;
    m_microVersion = micro;

    QCoreApplication::setOrganizationName(QString::fromStdString(m_organizationName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(buildinfo::organisationDomain));
    QCoreApplication::setApplicationName(productText + QString::number(major));
    QCoreApplication::setApplicationVersion(
        QString::fromStdString(m_versionNumber) + QLatin1Char('/') + QString::fromStdString(m_buildNumber));
}

const std::string& rkProductInfo::marketing_name() const
{
    static std::string shared;
    shared = m_marketingName;
    return shared;
}

bool rkProductInfo::other_version_is_newer(const QString& other) const
{
    const QStringList parts = other.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;

    const unsigned own[3] = {major_version(), minor_version(), micro_version()};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const unsigned value = parts.at(i).toUInt(&ok, 10);
        if (!ok)
            return false;
        if (own[i] != value)
            return own[i] < value;
    }

    bool ok = false;
    const unsigned ownBuild = QString::fromStdString(m_buildNumber).toUInt(&ok, 10);
    if (!ok)
        return false;

    static const QRegularExpression buildPattern(QStringLiteral("[0-9]+\\.[0-9]+\\.[0-9]+\\.([0-9]+)"));
    const QRegularExpressionMatch match = buildPattern.match(other);
    if (!match.hasMatch())
        return false;
    const unsigned otherBuild = match.captured(1).trimmed().toUInt();
    return ownBuild < otherBuild;
}

bool rkProductInfo::start(const QString& program, const QStringList& arguments)
{
    // Only programs beside the running one: a name that carries a folder part
    // could reach anywhere on the machine.
    if (program.isEmpty() || program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\'))
        || program == QLatin1String(".") || program == QLatin1String(".."))
        return false;

    QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + program;
#ifdef Q_OS_WIN
    path += QLatin1String(".exe");
#endif
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    return QProcess::startDetached(path, arguments);
}

void rkProductInfo::write_to_log(std::ostream& stream)
{
    const std::string frame(42, '*');
    const std::string blank = "**" + std::string(38, ' ') + "**";
    stream << std::endl;
    stream << frame << std::endl;
    stream << blank << std::endl;
    stream << "**         Product Information          **" << std::endl;
    stream << blank << std::endl;
    stream << frame << std::endl;
    stream << "Product name           : " << m_productName << std::endl;
    stream << "Version number         : " << m_versionNumber << std::endl;
    stream << "Marketing name         : " << m_marketingName << std::endl;
    stream << "Build date             : " << m_buildDate << std::endl;
    stream << "Build number           : " << m_buildNumber << std::endl;
}

void rkProductInfo::showHelp(const QString& path)
{
    emit openHelp(path);
}

void rkProductInfo::onShowHelpExternal(const QString& path)
{
    emit openHelpExternal(path);
}

} // namespace rkBase
