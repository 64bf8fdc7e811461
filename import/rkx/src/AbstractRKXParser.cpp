#include "import/rkx/src/AbstractRKXParser.h"

#include "import/rkx/src/AbstractRKXParserContext.h"

namespace nquarex::import::rkx {

AbstractRKXParserContext::~AbstractRKXParserContext() = default;

AbstractRKXParser::~AbstractRKXParser() = default;

AbstractRKXParserContext* AbstractRKXParser::context()
{
    return nullptr;
}

QString AbstractRKXParser::failure_message(const QString& title, const QString& details)
{
    return QStringLiteral("<b>") + title + QStringLiteral("</b>") + QStringLiteral("<br />")
        + QStringLiteral("Details : ") + details + QStringLiteral("<br />");
}

QString AbstractRKXParser::failure_message(const char* title, const QString& details)
{
    return failure_message(QString::fromUtf8(title), details);
}

QString AbstractRKXParser::failure_message(const QString& title, const char* details)
{
    return failure_message(title, QString::fromUtf8(details));
}

QString AbstractRKXParser::failure_message(const char* title, const char* details)
{
    return failure_message(QString::fromUtf8(title), QString::fromUtf8(details));
}

void AbstractRKXParser::modelInfo(ModelType& type, ModelOrientation& orientation) const
{
    type = m_modelType;
    orientation = m_modelOrientation;
}

} // namespace nquarex::import::rkx
