// The factories of the attribute value kinds and their columns. Each is a
// static object that registers itself under the kind's type key while the
// model library loads, so that the attribute registry, handlers and sets can
// make values and columns of every kind by name in any process. Defined in
// one place so that the registries list the kinds in a fixed order: by key,
// and within a key the column before the value.

#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Colormap.h"
#include "model/attribute/Dip.h"
#include "model/attribute/Flag.h"
#include "model/attribute/Integer.h"
#include "model/attribute/MappedImage.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/ProjectedImage.h"
#include "model/attribute/Real.h"
#include "model/attribute/RealVector.h"
#include "model/attribute/Text.h"
#include "model/attribute/VertexDisplay.h"
#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeFactory.h"

namespace nquarex::model::attribute {

namespace {

template<class Value>
class ValueFactoryOf : public AttributeFactory
{
public:
    explicit ValueFactoryOf(const char* key)
        : AttributeFactory(key, false)
    {
    }
    std::shared_ptr<Attribute> create_instance() override { return std::make_shared<Value>(); }
    Attribute* create_unmanaged_instance() override { return new Value; }
};

template<class Container>
class ContainerFactoryOf : public AttributeContainerFactory
{
public:
    explicit ContainerFactoryOf(const char* key)
        : AttributeContainerFactory(key, false)
    {
    }
    std::shared_ptr<AttributeContainer> create_instance() override
    {
        return std::make_shared<Container>(QString(""));
    }
    AttributeContainer* create_unmanaged_instance() override { return new Container(QString("")); }
};

} // namespace

using BooleanFactory = ValueFactoryOf<Boolean>;
using BooleanContainerFactory = ContainerFactoryOf<BooleanContainer>;
using ColorFactory = ValueFactoryOf<Color>;
using ColorContainerFactory = ContainerFactoryOf<ColorContainer>;
using FlagFactory = ValueFactoryOf<Flag>;
using FlagContainerFactory = ContainerFactoryOf<FlagContainer>;
using IntegerFactory = ValueFactoryOf<Integer>;
using IntegerContainerFactory = ContainerFactoryOf<IntegerContainer>;
using TextFactory = ValueFactoryOf<Text>;
using TextContainerFactory = ContainerFactoryOf<TextContainer>;

namespace {

BooleanContainerFactory s_booleanContainerFactory(BooleanTag::tag);
BooleanFactory s_booleanFactory(BooleanTag::tag);
ColorContainerFactory s_colorContainerFactory("Color");
ColorFactory s_colorFactory("Color");
ValueFactoryOf<Colormap> s_colormapFactory("Colormap");
ContainerFactoryOf<DipContainer> s_dipContainerFactory("Dip");
ValueFactoryOf<Dip> s_dipFactory("Dip");
FlagContainerFactory s_flagContainerFactory("Flag");
FlagFactory s_flagFactory("Flag");
IntegerContainerFactory s_integerContainerFactory(IntegerTag::tag);
IntegerFactory s_integerFactory(IntegerTag::tag);
ValueFactoryOf<MappedImage> s_mappedImageFactory("MappedImage");
ContainerFactoryOf<PatternContainer> s_patternContainerFactory("Pattern");
ValueFactoryOf<Pattern> s_patternFactory("Pattern");
ValueFactoryOf<ProjectedImage> s_projectedImageFactory("ProjectedImage");
ContainerFactoryOf<RealContainer> s_realContainerFactory(RealTag::tag);
ValueFactoryOf<Real> s_realFactory(RealTag::tag);
ContainerFactoryOf<RealVector2Container> s_realVector2ContainerFactory(RealVector2Tag::tag);
ValueFactoryOf<RealVector2> s_realVector2Factory(RealVector2Tag::tag);
ContainerFactoryOf<RealVector3Container> s_realVector3ContainerFactory(RealVector3Tag::tag);
ValueFactoryOf<RealVector3> s_realVector3Factory(RealVector3Tag::tag);
TextContainerFactory s_textContainerFactory(TextTag::tag);
TextFactory s_textFactory(TextTag::tag);
ContainerFactoryOf<VertexDisplayContainer> s_vertexDisplayContainerFactory("VertexDisplay");
ValueFactoryOf<VertexDisplay> s_vertexDisplayFactory("VertexDisplay");

} // namespace

} // namespace nquarex::model::attribute
