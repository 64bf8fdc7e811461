#include "base/core/rkTranslator.h"
#include "base/core/rkUtils.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using rkBase::rkTranslator;

// Answers one text of the shared context, as an installed language would.
class GermanWell : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(
        const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "rkBase::rkTranslator") == 0 && qstrcmp(sourceText, "Well") == 0)
            return QStringLiteral("Bohrung");
        return QString();
    }
};

TEST(SharedTexts, FilledByConstructionAndKeptAfterwards)
{
    // Empty until the first construction in this process.
    EXPECT_TRUE(rkTranslator::WELL_STRING.isEmpty());
    EXPECT_TRUE(rkTranslator::HEADS.isEmpty());

    {
        rkTranslator first; // constructed and destroyed at once, as at start-up
    }
    EXPECT_EQ(rkTranslator::WELL_STRING, QStringLiteral("Well"));
    EXPECT_EQ(rkTranslator::HEADS, QStringLiteral("Heads"));
    EXPECT_EQ(rkTranslator::WELL_CURVE_CALCULATION, QStringLiteral("Well Curve Calculation Method:"));
    // Taken exactly as they stand, unbalanced parenthesis and padding included.
    EXPECT_EQ(rkTranslator::COMPLETE_WELLS, QStringLiteral("Complete Wells (with or without data"));
    EXPECT_TRUE(rkTranslator::WELL_IMPORT_NOTE_1.endsWith(QStringLiteral("model.  ")));
    EXPECT_TRUE(rkTranslator::WELL_IMPORT_NOTE_2.startsWith(QString(11, QLatin1Char(' ')) + "2. Or"));
    EXPECT_TRUE(rkTranslator::ZADO_DEPTH_PLOT_TEXT.endsWith(QStringLiteral("well ")));
    EXPECT_EQ(rkTranslator::FRAC_GEN_WELL_TEXT_2.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(rkTranslator::WORKFLOW_WELL_SELECT_2.count(QLatin1Char('\n')), 15);
    EXPECT_EQ(rkTranslator::CreateHorizontalSection, QStringLiteral("Create Horizontal/Inclined Section"));

    EXPECT_STREQ(rkTranslator::staticMetaObject.className(), "rkBase::rkTranslator");
    EXPECT_EQ(rkx::getNameFromId(typeid(rkTranslator)), "rkBase::rkTranslator");
    EXPECT_EQ(rkTranslator::tr("Wells", nullptr, -1), QStringLiteral("Wells"));

    // A language installed later shows after the next construction.
    GermanWell german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    EXPECT_EQ(rkTranslator::WELL_STRING, QStringLiteral("Well"));
    EXPECT_EQ(rkTranslator::tr("Well"), QStringLiteral("Bohrung"));
    {
        rkTranslator again;
    }
    EXPECT_EQ(rkTranslator::WELL_STRING, QStringLiteral("Bohrung"));
    EXPECT_EQ(rkTranslator::WELLS_STRING, QStringLiteral("Wells"));
    QCoreApplication::removeTranslator(&german);
}

} // namespace
