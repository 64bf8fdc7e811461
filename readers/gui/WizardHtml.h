#pragma once

#include <QString>

// The fixed frame of the HTML that the reader library's wizard sheets show:
// every page is the head, the page's text and the tail.
namespace WizardHtml {

// Rich-text head with a body font of 'MS Shell Dlg 2' at 8.25 points.
QString head();
QString tail();

} // namespace WizardHtml
