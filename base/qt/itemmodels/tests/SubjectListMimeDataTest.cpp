// The subject-list drag data: formats, plain text, leaf subjects, edits of
// all dragged subjects, and the round trip through the clipboard.

#include "base/qt/tests/BrowserTestSupport.h"
#include "base/qt/tests/ItemModelTestSupport.h"
#include "base/qt/tests/PanelTestHelpers.h"

#include "base/qt/itemmodels/QRKSubjectListMimeData.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::TestSet;
using item_test::TestSubject;

namespace {

TEST(SubjectListMimeData, OffersPlainTextAndTheProductsSubjectFormat)
{
    panel_test::ScopedProduct product("GeoBrowser");
    const QString own = QStringLiteral("application/x-qt-windows-mime;value=\"GeoBrowser.subjects\"");
    EXPECT_EQ(QRKSubjectListMimeData::applicationSubjectFormat(), own);
    QRKSubjectListMimeData mime(nullptr);
    EXPECT_EQ(mime.formats(), (QStringList {"text/plain", own}));
    EXPECT_TRUE(mime.hasFormat(own));
    EXPECT_TRUE(mime.hasFormat("text/plain"));
    EXPECT_FALSE(mime.hasFormat(own.toUpper()));
    EXPECT_FALSE(mime.hasFormat("text/html"));
}

TEST(SubjectListMimeData, PlainTextListsTheNamedSubjects)
{
    TestSubject top(QStringLiteral("Top")), unnamed {QString()}, base(QStringLiteral("Base"));
    QRKSubjectListMimeData mime(nullptr);
    for (TestSubject* s : {&top, &unnamed, &base, &top})
        mime.addSubject(s);
    EXPECT_EQ(mime.size(), 3);
    EXPECT_EQ(mime.text(), QStringLiteral("Top, Base"));
    EXPECT_FALSE(mime.hasHtml());
    // Nothing but text, and text only as a string.
    EXPECT_TRUE(mime.data(QRKSubjectListMimeData::applicationSubjectFormat()).isEmpty());
    EXPECT_TRUE(mime.data("text/plain").isEmpty());
}

TEST(SubjectListMimeData, RoundTripsThroughTheClipboardInTheProcess)
{
    TestSubject top(QStringLiteral("Top"));
    auto* mime = new QRKSubjectListMimeData(nullptr);
    mime->addSubject(&top);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setMimeData(mime);
    const QMimeData* back = clipboard->mimeData();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->hasFormat(QRKSubjectListMimeData::applicationSubjectFormat()));
    auto* subjects = qobject_cast<const QRKSubjectListMimeData*>(back);
    ASSERT_NE(subjects, nullptr);
    EXPECT_EQ(subjects->subjects(), (QList<QRKAbstractSubject*> {&top}));
    EXPECT_EQ(back->text(), QStringLiteral("Top"));
    clipboard->clear();
}

TEST(SubjectListMimeData, AnEditOfADraggedSetReachesTheSetAndEveryMember)
{
    item_test::TestBrowserData data;
    data.restart();
    TestSet set(QStringLiteral("Faults"), true);
    TestSubject a(QStringLiteral("a")), b(QStringLiteral("b"));
    set.addChild(&a);
    set.addChild(&b);
    QRKSubjectListMimeData mime(data.objectTypesModel());
    mime.addSubject(&set);
    EXPECT_EQ(mime.leafSubjects(), (QList<QRKAbstractSubject*> {&set, &a, &b}));

    EXPECT_TRUE(
        mime.setData(QRKAbstractSubject::VisibilityField, int(Qt::Checked), Qt::CheckStateRole, false));

    EXPECT_EQ(set.state(), Qt::Checked);
    EXPECT_EQ(a.values[QRKAbstractSubject::VisibilityField].toInt(), int(Qt::Checked));
    EXPECT_GE(a.touches, 1);
    EXPECT_GE(set.touches, 2); // by its own edit and by the drag data
    EXPECT_EQ(data.documentUpdates, 1);

    // Direct edits go to the listed subjects only.
    a.edits = 0;
    EXPECT_TRUE(mime.setData(QRKAbstractSubject::NameField, QStringLiteral("renamed"), Qt::EditRole, true));
    EXPECT_EQ(a.edits, 0);
    EXPECT_EQ(data.documentUpdates, 2);
}

TEST(SubjectListMimeData, AnEditWithoutSubjectsChangesNothing)
{
    item_test::TestBrowserData data;
    QRKSubjectListMimeData mime(data.tableModel());
    EXPECT_FALSE(
        mime.setData(QRKAbstractSubject::VisibilityField, int(Qt::Checked), Qt::CheckStateRole, false));
    EXPECT_FALSE(
        mime.setData(QRKAbstractSubject::VisibilityField, int(Qt::Checked), Qt::CheckStateRole, true));
    EXPECT_EQ(data.documentUpdates, 0);
}

} // namespace
