#include "housekeeping/AbstractModelFactory.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellAttributePrefixes.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/inc/AttributeValues.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/NullKey.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Section.h"
#include "model/inc/SegyCube.h"
#include "model/inc/SetFactory.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestSupport.h"
#include "model/utilities/MatrixDataDefaultGroups.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nquarex::model;

TEST(ModelKeys, PointDataKindsKeepTheirStoredSpelling)
{
    EXPECT_EQ(DIP_DATA_TYPE, "dipdata");
    EXPECT_EQ(FAULT_STRUCTURE_DATA_TYPE, "faultstructuredata");
    EXPECT_EQ(FIELD_BOOK_DATA_TYPE, "fieldbookdata");
    EXPECT_EQ(FOLD_STRUCTURE_DATA_TYPE, "foldstructuredata");
    EXPECT_EQ(GRID_DATA_TYPE, "griddata");
    EXPECT_EQ(LINEATION_DATA_TYPE, "lineationdata");
    EXPECT_EQ(ORIGIN_DATA_TYPE, "origindata");
    EXPECT_EQ(POINT_DATA_TYPE, "pointdata");
    EXPECT_EQ(POLYGON_DATA_TYPE, "Polygon");
    EXPECT_EQ(WELL_MARKER_DATA_TYPE, "wellmarker");
    EXPECT_EQ(NULL_KEY, 0xffffffffffffffffull);
}

TEST(ModelKeys, MatrixDataGroupNames)
{
    using G = mdl_utilities::MatrixDataDefaultGroups;
    EXPECT_EQ(G::m_defaultGroupNameClusters, "Cluster Distribution");
    EXPECT_EQ(G::m_defaultGroupNameDisplGradientTensor, "Displacement Gradient Matrix");
    EXPECT_EQ(G::m_defaultGroupNameShearNormalStressRelation, "Shear/Normal Stress Relationships");
    EXPECT_EQ(G::m_defaultGroupNameTimeDepthConversion, "Time/Depth Conversion");
    EXPECT_EQ(G::m_defaultGroupNameVolumetricDilation, "Volumetric Dilation");
}

TEST(ModelKeys, SetTypes)
{
    EXPECT_EQ(Set::BRANCH_LINE_SET_TYPE, "Branch Line");
    EXPECT_EQ(Set::CUTOFF_LINE_SET_TYPE, "Cut-Off Line");
    EXPECT_EQ(Set::EXTERNAL_CONNECTION_SET_TYPE, "External Connection");
    EXPECT_EQ(Set::FAULT_BLOCK_SET_TYPE, "FaultBlock");
    EXPECT_EQ(Set::FAULT_SET_TYPE, "Fault");
    EXPECT_EQ(Set::GUIDELINE_SET_TYPE, "GuideLine");
    EXPECT_EQ(Set::HORIZON_SET_TYPE, "Horizon");
    EXPECT_EQ(Set::SECTION_SET_TYPE, "Section");
    EXPECT_EQ(Set::USER_DEFINED_SET_TYPE, "User Defined Set");
    EXPECT_EQ(Model::m_s_model_type, "NQuarex");
}

TEST(ModelKeys, ContainerKeysAndSymbolTexts)
{
    using namespace nquarex::model::geo;
    // Stored documents name the containers by these keys.
    EXPECT_EQ(StratColumnContainer::m_s_key, "StratColumn");
    EXPECT_EQ(RockPropertiesContainer::m_s_key, "RockPropertiesContainer");
    EXPECT_EQ(GeoSymbolsAttributeContainer::m_s_key, "GeoSymbolsAttributeContainer");
    EXPECT_EQ(OrientationSymbolsContainer::m_s_key, "OrientationSymbolsContainer");
    EXPECT_EQ(FoldSymbolsAttributeContainer::m_s_key, "FoldSymbolsAttributeContainer");
    EXPECT_EQ(FaultSymbolsAttributeContainer::m_s_key, "FaultSymbolsAttributeContainer");
    EXPECT_EQ(LineationSymbolsAttributeContainer::m_s_key, "LineationSymbolsAttributeContainer");
    EXPECT_EQ(PointSymbolAttributeContainer::m_s_key, "PointSymbolAttributeContainer");
    EXPECT_EQ(FieldNoteBookSymbolAttributeContainer::m_s_key, "FieldNoteBookSymbolAttributeContainer");
    EXPECT_EQ(WellMarkerSymbolAttributeContainer::m_s_key2, "WellMarkerSymbolAttributeContainer");
    EXPECT_EQ(PointSymbolAttributeContainer::ACTIVE_POINT, "Active Point");
    EXPECT_EQ(PointSymbolAttributeContainer::DATA_POINT, "Data Point");
    EXPECT_EQ(PointSymbolAttributeContainer::IMAGE_LOCATION, "Image Location");
    EXPECT_EQ(PointSymbolAttributeContainer::INTERSECTION, "Intersection");
    EXPECT_EQ(PointSymbolAttributeContainer::LOCATION, "Location");
    EXPECT_EQ(PointSymbolAttributeContainer::PASSIVE_POINT, "Passive Point");
    EXPECT_EQ(SegyCube::m_zgy_externalType, "ZGYInternal");
    EXPECT_EQ(SegyCube::m_zgy_internalType, "ZGY");
    // The well prefixes keep their trailing blank.
    EXPECT_EQ(MARKER_ATTRIBUTE_PREFIX, "Marker : ");
    EXPECT_EQ(LEGACY_MARKER_ATTRIBUTE_PREFIX, "Well Data : ");
    EXPECT_EQ(TRACK_ATTRIBUTE_PREFIX, "Track : ");
    EXPECT_EQ(AttributeValues::OTHER, "Basement");
    EXPECT_EQ(AttributeValues::NA, "N/A");
    EXPECT_EQ(AttributeValues::HANGING_WALL, "Hanging Wall");
}

TEST(ModelKeys, TheLibraryRegistersItsSetsAndModel)
{
    EXPECT_EQ(SetFactory::products(), (std::vector<std::string> {"Set", "Section", "SegyCube"}));
    const auto horizon = SetFactory::create("Horizon");
    EXPECT_EQ(typeid(*horizon), typeid(Set));
    EXPECT_EQ(horizon->type(), "Set");
    EXPECT_EQ(horizon->key(), "Set");
    EXPECT_TRUE(std::dynamic_pointer_cast<Section>(SetFactory::create("Section")));
    EXPECT_TRUE(std::dynamic_pointer_cast<SegyCube>(SetFactory::create("SegyCube")));
    EXPECT_EQ(typeid(*SetFactory::create("")), typeid(Set));
    std::unique_ptr<Set> owned(SetFactory::create_unmanaged("Section"));
    EXPECT_TRUE(owned->isSectionSet());

    const auto models = nquarex::housekeeping::AbstractModelFactory::products();
    EXPECT_NE(std::find(models.begin(), models.end(), "NQuarex"), models.end());
    try {
        SetDefaultFactory second;
        FAIL() << "a second \"Set\" factory registered";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Set'"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("SetFactory"), std::string::npos);
    }
}

TEST(ModelMessage, GeosKeepTheFirstChangeAndSetsTheLast)
{
    ModelMessage msg;
    msg.insert_geo_change(GeoIdFromInteger(1), ModelMessage::GeoModified);
    msg.insert_geo_change(GeoIdFromInteger(1), ModelMessage::GeoErased);
    EXPECT_EQ(msg.geo_change_map().at(GeoIdFromInteger(1)), ModelMessage::GeoModified);

    msg.insert_geo_replace(GeoIdFromInteger(2), GeoIdFromInteger(3));
    msg.insert_geo_replace(GeoIdFromInteger(2), GeoIdFromInteger(4));
    EXPECT_EQ(msg.geo_change_map().at(GeoIdFromInteger(2)), ModelMessage::GeoErased);
    EXPECT_TRUE(msg.geo_replaced(GeoIdFromInteger(2)));
    EXPECT_EQ(msg.geo_replaced_by(GeoIdFromInteger(2)), QSet<GeoId> {GeoIdFromInteger(3)});
    EXPECT_TRUE(msg.geo_replaced_by(GeoIdFromInteger(9)).isEmpty());

    msg.insert_set_change(GeoIdFromInteger(5), ModelMessage::SetAdded);
    msg.insert_set_change(GeoIdFromInteger(5), ModelMessage::SetChanged);
    EXPECT_EQ(msg.set_change_map().at(GeoIdFromInteger(5)), ModelMessage::SetChanged);

    EXPECT_FALSE(msg.model_offset_updated());
    msg.insert_model_offset_update();
    EXPECT_TRUE(msg.model_offset_updated());
}

TEST(ModelMessage, DocumentIdIsCheckedWhenReadUnset)
{
    mdl_test::LogWatch log;
    ModelMessage msg;
    EXPECT_EQ(msg.document_id(), nquarex::housekeeping::DocumentId::null());
    EXPECT_TRUE(log.contains(": m_document_id_set\n"));
    log.mark();
    msg.document_id(nquarex::housekeeping::DocumentId::build(4));
    EXPECT_EQ(msg.document_id().getId(), 4u);
    EXPECT_EQ(log.count("ASSERT FAILED"), 0);
}

TEST(ModelMessage, DispatchReachesSubscribersWithAllRecords)
{
    mdl_test::ModelMessageRecorder recorder;
    auto* msg = ModelMessage::instance();
    msg->document_id(nquarex::housekeeping::DocumentId::build(7));
    msg->insert_geo_change(GeoIdFromInteger(3), ModelMessage::GeoInserted);
    msg->insert_set_change(GeoIdFromInteger(4), ModelMessage::CubeAdded);
    nquarex::housekeeping::Message::dispatch(msg);
    ASSERT_EQ(recorder.messages.size(), 1u);
    const ModelMessage& got = recorder.messages.front();
    EXPECT_EQ(got.document_id().getId(), 7u);
    EXPECT_EQ(got.geo_change_map().at(GeoIdFromInteger(3)), ModelMessage::GeoInserted);
    EXPECT_EQ(got.set_change_map().at(GeoIdFromInteger(4)), ModelMessage::CubeAdded);

    QObject stranger;
    EXPECT_FALSE(ModelMessage::unsubscribe(&stranger));
}
