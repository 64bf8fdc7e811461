#include "readers/gui/WizardHtml.h"

namespace WizardHtml {

QString head()
{
    QString text;
    text += QStringLiteral("<html>");
    text += QStringLiteral("<head>");
    text += QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />");
    text += QStringLiteral("<style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style>");
    text += QStringLiteral("</head>");
    text += QStringLiteral("<body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
                           "font-style:normal;\">\n");
    return text;
}

QString tail()
{
    return QStringLiteral("</body></html>");
}

} // namespace WizardHtml
