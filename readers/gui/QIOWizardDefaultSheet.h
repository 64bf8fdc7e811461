#pragma once

#include "readers/gui/QIOWizardSheet.h"

class QTextBrowser;

// The processing sheet: activating it runs the wizard's work with a
// cancellable progress and shows a running log of the files; afterwards it
// is complete and no longer available, and the wizard shows its summary or
// closes.
class QIOWizardDefaultSheet : public QIOWizardSheet
{
    Q_OBJECT

public:
    explicit QIOWizardDefaultSheet(QIOWizard* wizard);

    // "Loading text ..." (or "Saving text ...").
    virtual void set_text(const QString& text);
    virtual void register_success();
    virtual void register_failure();
    virtual void register_cancel();

    void activate() override;
    bool isComplete() const override { return !available; }
    bool isAvailable() const override { return available; }

    const QString& text() const { return html; }

protected:
    void show_html();

    QTextBrowser* browser;
    bool available = true;
    QString html;
};
