#include "base/qt/QCoordinatesSelectorImpl.h"

#include "base/qt/QUnitLineEdit.h"
#include "base/qt/rkProductInfo.h"

#include "CoordinateSystemFixtures.h"
#include "SelectorTestSupport.h"

#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using coordinate_test::fromEpsg;
using rkBase::QCoordinatesSelectorImpl;
using rkBase::RKCoordinateSystem;
using selector_test::answerFileDialog;
using selector_test::answerMessageBox;
using selector_test::chooseItem;
using selector_test::FileDialogSeen;
using selector_test::MessageSeen;
using selector_test::typeInto;

class CoordinateSelector : public selector_test::SelectorTest
{
};

TEST_F(CoordinateSelector, StartsWithoutASystem)
{
    QCoordinatesSelectorImpl& s = selector();
    EXPECT_EQ(s.coordinate_system_from_ui().wkt(), "Undefined");
    EXPECT_EQ(s.coordinate_system_type(), RKCoordinateSystem::CS_UNDEFINED);
    EXPECT_FALSE(s.m_save_button->isEnabled());
    EXPECT_TRUE(s.m_datum_and_proojection_rb->isChecked());
    EXPECT_EQ(s.m_geo_combo->currentText(), "None");
    EXPECT_EQ(s.m_projection_combo->currentText(), "None");
    EXPECT_FALSE(s.m_projection_combo->isEnabled());
    EXPECT_FALSE(shown(s.m_projection_parameters_frame));
    EXPECT_FALSE(shown(s.m_geog_parameters_frame));
    EXPECT_EQ(s.m_epsg_spin->value(), 4326);
    EXPECT_FALSE(shown(s.m_wktGroup));
    EXPECT_FALSE(shown(s.m_load_button));
    EXPECT_FALSE(shown(s.m_save_button));
    EXPECT_FALSE(shown(s.m_invalidParametersLabel));
    EXPECT_FALSE(shown(s.m_project_check));
    EXPECT_TRUE(s.m_other_projection_label->text().isEmpty());
    EXPECT_TRUE(shown(s.m_geom_and_proj_widget));
    EXPECT_FALSE(shown(s.m_state_plane_group));
    EXPECT_FALSE(shown(s.m_standardProjectionsGroup));
}

} // namespace
