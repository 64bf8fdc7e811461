#include "housekeeping/QuickHelpDescriptionEntry.h"
#include "housekeeping/QuickHelpInputModel.h"
#include "housekeeping/QuickHelpInputModelFilter.h"
#include "housekeeping/QuickHelpKeySequenceEntry.h"
#include "housekeeping/QuickHelpManager.h"
#include "housekeeping/QuickHelpMouseButtonEntry.h"
#include "housekeeping/QuickHelpMouseWheelEntry.h"
#include "housekeeping/QuickHelpTitleEntry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nquarex::housekeeping;

namespace {

QuickHelpManager& manager()
{
    return QuickHelpManager::instance();
}

QAbstractListModel* model(QuickHelpSection section)
{
    return manager().sectionModel(section);
}

QStringList commands(QAbstractItemModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->data(model->index(row, 0), QuickHelpInputModel::Command).toString();
    return rows;
}

const DocumentId DOC_7 = DocumentId::build(7007);
const DocumentId DOC_8 = DocumentId::build(8008);

TEST(QuickHelpEntries, TakeConsecutiveIdsAndStartDetachedAndVisible)
{
    QObject owner;
    auto* first = new QuickHelpTitleEntry(&owner, DOC_7, QStringLiteral("Move"));
    auto* second = new QuickHelpTitleEntry(&owner, DOC_7, QStringLiteral("Rotate"));
    EXPECT_EQ(second->id(), first->id() + 1);
    EXPECT_FALSE(first->attached());
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->section(), CurrentTool);
}

TEST(QuickHelpEntries, SignalOnlyChanges)
{
    QObject owner;
    auto* entry = new QuickHelpKeySequenceEntry(
        &owner, DOC_7, QKeySequence(Qt::Key_Delete), QStringLiteral("Delete"), Editing);
    QSignalSpy changed(entry, &AbstractQuickHelpEntry::entryChanged);
    QSignalSpy description(entry, &AbstractQuickHelpEntry::descriptionChanged);
    QSignalSpy visible(entry, &AbstractQuickHelpEntry::visibleChanged);
    EXPECT_FALSE(entry->setDescription(QStringLiteral("Delete")));
    EXPECT_TRUE(entry->setDescription(QStringLiteral("delete")));
    entry->setVisible(true);
    entry->setVisible(false);
    EXPECT_FALSE(entry->setSection(Editing));
    EXPECT_EQ(description.count(), 1);
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(changed.count(), 2);
}

TEST(QuickHelpModels, ListRowsInIdOrderWhateverTheAttachOrder)
{
    QObject owner;
    auto* early
        = new QuickHelpKeySequenceEntry(&owner, DOC_7, QKeySequence(Qt::Key_A), QStringLiteral("a"), File);
    auto* late
        = new QuickHelpKeySequenceEntry(&owner, DOC_7, QKeySequence(Qt::Key_B), QStringLiteral("b"), File);
    EXPECT_TRUE(late->setAttached(true));
    EXPECT_TRUE(early->setAttached(true));
    EXPECT_EQ(commands(model(File)), (QStringList {"A", "B"}));

    // A second attach changes nothing, and the model refuses a duplicate.
    EXPECT_FALSE(early->setAttached(true));
    EXPECT_FALSE(manager().addToModel(early));
    EXPECT_EQ(model(File)->rowCount(), 2);

    delete early;
    EXPECT_EQ(commands(model(File)), (QStringList {"B"}));
    EXPECT_TRUE(late->setAttached(false));
    EXPECT_EQ(model(File)->rowCount(), 0);
}

TEST(QuickHelpModels, AnswerEveryRole)
{
    QObject owner;
    auto* entry
        = new QuickHelpMouseButtonEntry(&owner, DOC_8, Qt::LeftButton, QStringLiteral("Select"), Selection);
    entry->setAttached(true);
    QAbstractListModel* selection = model(Selection);
    const QModelIndex index = selection->index(0, 0);
    EXPECT_EQ(selection->data(index, QuickHelpInputModel::Command).toString(), "LMB");
    EXPECT_EQ(selection->data(index, QuickHelpInputModel::Description).toString(), "Select");
    EXPECT_TRUE(selection->data(index, QuickHelpInputModel::Visible).toBool());
    EXPECT_EQ(selection->data(index, QuickHelpInputModel::DocId).toULongLong(), DOC_8.getId());
    EXPECT_EQ(selection->data(index, Qt::ToolTipRole).toString(), "LMB");
    EXPECT_FALSE(selection->data(selection->index(1, 0), QuickHelpInputModel::Command).isValid());
    EXPECT_EQ(selection->headerData(0, Qt::Vertical, Qt::EditRole).toString(), "Selection");
    const auto roles = selection->roleNames();
    EXPECT_EQ(roles.value(0), "command");
    EXPECT_EQ(roles.value(256), "description");
    EXPECT_EQ(roles.value(257), "visible");
    EXPECT_EQ(roles.value(258), "docId");

    QSignalSpy dataChanged(selection, &QAbstractItemModel::dataChanged);
    entry->setVisible(false);
    EXPECT_EQ(dataChanged.count(), 1);
}

TEST(QuickHelpModels, AreEightAndNamedBySection)
{
    const char* const names[]
        = {"Current Tool", "View", "Navigator", "Selection", "Visibility", "Tools", "Editing", "File"};
    for (int section = 0; section < 8; ++section) {
        auto* sectionModel
            = qobject_cast<QuickHelpInputModel*>(model(static_cast<QuickHelpSection>(section)));
        ASSERT_NE(sectionModel, nullptr);
        EXPECT_EQ(sectionModel->name(), names[section]);
    }
    EXPECT_EQ(model(Description), nullptr);
}

TEST(QuickHelpModels, TakeNoInputOfTheDescriptionSection)
{
    QObject owner;
    auto* entry = new QuickHelpKeySequenceEntry(
        &owner, DOC_7, QKeySequence(Qt::Key_F1), QStringLiteral("Help"), Description);
    EXPECT_FALSE(entry->setAttached(true));
    EXPECT_FALSE(manager().removeFromModel(Description, entry->id()));
}

TEST(QuickHelpModels, MoveTheRowOfAnAttachedEntryWithItsSection)
{
    QObject owner;
    auto* entry
        = new QuickHelpKeySequenceEntry(&owner, DOC_7, QKeySequence(Qt::Key_V), QStringLiteral("v"), View);
    entry->setAttached(true);
    const int viewRows = model(View)->rowCount();
    const int toolRows = model(Tools)->rowCount();
    EXPECT_TRUE(entry->setSection(Tools));
    EXPECT_EQ(model(View)->rowCount(), viewRows - 1);
    EXPECT_EQ(model(Tools)->rowCount(), toolRows + 1);
    delete entry;
    EXPECT_EQ(model(Tools)->rowCount(), toolRows);
}

TEST(QuickHelpTitles, ReportTheNewestAndAnnounceEveryAdd)
{
    QObject owner;
    QSignalSpy titles(&manager(), &QuickHelpManager::titleChanged);
    auto* older = new QuickHelpTitleEntry(&owner, DOC_7, QStringLiteral("Older tool"));
    auto* newer = new QuickHelpTitleEntry(&owner, DOC_7, QStringLiteral("Newer tool"));
    EXPECT_EQ(manager().title(DOC_7), QuickHelpManager::EMPTY);
    older->setAttached(true);
    newer->setAttached(true);
    EXPECT_EQ(manager().title(DOC_7), "Newer tool");
    EXPECT_EQ(manager().title(DOC_8), "");

    // Already registered: nothing added, but announced again.
    titles.clear();
    EXPECT_TRUE(manager().addTitle(DOC_7, older));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(1).toString(), "Older tool");
    EXPECT_EQ(manager().title(DOC_7), "Newer tool");

    titles.clear();
    delete newer;
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.at(0).at(0).value<DocumentId>(), DOC_7);
    EXPECT_EQ(titles.at(0).at(1).toString(), "Older tool");

    titles.clear();
    QuickHelpTitleEntry stranger(nullptr, DOC_8, QStringLiteral("Never added"));
    EXPECT_FALSE(manager().removeTitle(DOC_8, &stranger));
    EXPECT_EQ(titles.count(), 0);
    older->setAttached(false);
    EXPECT_EQ(manager().title(DOC_7), "");
}

TEST(QuickHelpDescriptions, ShowOnlyTheNewestAndOnlyWhileItIsVisible)
{
    QObject owner;
    QSignalSpy descriptions(&manager(), &QuickHelpManager::descriptionChanged);
    auto* older = new QuickHelpDescriptionEntry(&owner, DOC_8, QStringLiteral("Pick a surface"));
    auto* newer = new QuickHelpDescriptionEntry(&owner, DOC_8, QStringLiteral("Drag the handle"));
    older->setAttached(true);
    newer->setAttached(true);
    EXPECT_EQ(manager().description(DOC_8), "Drag the handle");

    descriptions.clear();
    newer->setVisible(false);
    EXPECT_EQ(manager().description(DOC_8), "");
    ASSERT_EQ(descriptions.count(), 1);
    EXPECT_EQ(descriptions.at(0).at(1).toString(), "");

    newer->setVisible(true);
    newer->setDescription(QStringLiteral("Drag it"));
    EXPECT_EQ(descriptions.last().at(1).toString(), "Drag it");

    delete newer;
    EXPECT_EQ(manager().description(DOC_8), "Pick a surface");
    older->setAttached(false);
    descriptions.clear();
    older->setDescription(QStringLiteral("detached text"));
    EXPECT_EQ(descriptions.count(), 0) << "a removed entry is no longer followed";
}

TEST(QuickHelpFilter, ShowsVisibleRowsOfTheDocumentAndOfAllDocuments)
{
    QObject owner;
    auto* everywhere = new QuickHelpKeySequenceEntry(
        &owner, DocumentId::null(), QKeySequence(Qt::Key_N), QStringLiteral("n"), Navigator);
    auto* mine = new QuickHelpKeySequenceEntry(
        &owner, DOC_7, QKeySequence(Qt::Key_M), QStringLiteral("m"), Navigator);
    auto* other = new QuickHelpKeySequenceEntry(
        &owner, DOC_8, QKeySequence(Qt::Key_O), QStringLiteral("o"), Navigator);
    auto* hidden = new QuickHelpKeySequenceEntry(
        &owner, DOC_7, QKeySequence(Qt::Key_H), QStringLiteral("h"), Navigator);
    for (auto* entry : {everywhere, mine, other, hidden})
        entry->setAttached(true);
    hidden->setVisible(false);

    QuickHelpInputModelFilter filter(DocumentId::null(), nullptr);
    EXPECT_EQ(filter.rowCount(), 0) << "no source, no rows";
    filter.setSourceModel(model(Navigator));
    EXPECT_EQ(commands(&filter), (QStringList {"N"}));
    filter.setDocId(DOC_7);
    EXPECT_EQ(commands(&filter), (QStringList {"N", "M"}));
    hidden->setVisible(true);
    EXPECT_EQ(commands(&filter), (QStringList {"N", "M", "H"}));
}

struct InputText
{
    std::function<AbstractQuickHelpInputEntry*(QObject*)> make;
    const char* text;
};

TEST(QuickHelpInputs, NameTheirInputs)
{
    const InputText cases[] = {
        {[](QObject* o) {
             return new QuickHelpKeySequenceEntry(o, DOC_7, QKeySequence(Qt::Key_Plus), "", File);
         },
            "+"},
        {[](QObject* o) {
             return new QuickHelpKeySequenceEntry(o, DOC_7, QKeySequence(Qt::CTRL + Qt::Key_Plus), "", File);
         },
            "Ctrl+"},
        {[](QObject* o) {
             return new QuickHelpKeySequenceEntry(
                 o, DOC_7, QKeySequence(Qt::SHIFT + 1, Qt::SHIFT + 2), "", File);
         },
            "Shift+&uarr;, Shift+&darr;"},
        {[](QObject* o) { return new QuickHelpKeySequenceEntry(o, DOC_7, QKeySequence(3, 4), "", File); },
            "&larr;, &rarr;"},
        {[](QObject* o) {
             return new QuickHelpMouseButtonEntry(o, DOC_7, Qt::RightButton, Qt::ControlModifier, "", File);
         },
            "Ctrl+RMB"},
        {[](QObject* o) {
             return new QuickHelpMouseButtonEntry(
                 o, DOC_7, Qt::MiddleButton, Qt::ShiftModifier | Qt::AltModifier, "", File);
         },
            "Alt+Shift+MMB"},
        {[](QObject* o) {
             return new QuickHelpMouseButtonEntry(o, DOC_7, Qt::LeftButton, Qt::MetaModifier, "", File);
         },
            "LMB"},
        {[](QObject* o) {
             return new QuickHelpMouseButtonEntry(o, DOC_7, Qt::LeftButton,
                 Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "", File);
         },
            "LMB"},
        {[](QObject* o) { return new QuickHelpMouseButtonEntry(o, DOC_7, Qt::BackButton, "", File); },
            "Unknown button"},
        {[](QObject* o) {
             return new QuickHelpMouseWheelEntry(o, DOC_7, AnyDirection, Qt::ShiftModifier, "", File);
         },
            "Shift+Wheel"},
        {[](QObject* o) { return new QuickHelpMouseWheelEntry(o, DOC_7, Forward, "", File); },
            "Wheel &#9650;"},
        {[](QObject* o) {
             return new QuickHelpMouseWheelEntry(o, DOC_7, Backward, Qt::ControlModifier, "", File);
         },
            "Ctrl+Wheel &#9660;"},
    };
    QObject owner;
    for (const InputText& input : cases)
        EXPECT_EQ(input.make(&owner)->input().toStdString(), input.text);
}

} // namespace
