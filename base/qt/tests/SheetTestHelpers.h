#pragma once

#include "base/qt/matrixdata/AbstractSheet.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace sheet_test {

// A sheet whose completeness the test sets and whose hooks it records, in
// one log shared by the sheets of a test ("Title:hook").
class RecordingSheet : public rkBase::AbstractSheet
{
public:
    RecordingSheet(rkBase::AbstractSheetHandler* handler, const QString& title, std::vector<std::string>* log,
        rkBase::AbstractSheet* parent = nullptr)
        : AbstractSheet(handler, parent)
        , m_log(log)
    {
        auto* page = new QWidget;
        page->setWindowTitle(title);
        setWidget(page);
    }

    bool isComplete() const override { return complete; }
    void startup() override { record("startup"); }
    void shutdown() override
    {
        record("shutdown");
        AbstractSheet::shutdown();
    }
    void activate() override { record("activate"); }
    void deactivate() override { record("deactivate"); }
    void restart() override { record("restart"); }

    bool complete = false;

private:
    void record(const char* hook)
    {
        if (m_log)
            m_log->push_back(title().toStdString() + ":" + hook);
    }

    std::vector<std::string>* m_log;
};

// Links sheets into one previous/next chain in the given order.
inline void chain(const std::vector<rkBase::AbstractSheet*>& sheets)
{
    for (std::size_t i = 1; i < sheets.size(); ++i) {
        sheets[i - 1]->next(sheets[i]);
        sheets[i]->previous(sheets[i - 1]);
    }
}

} // namespace sheet_test
