#include "vedra/render/src/OSGGeoViewItem.h"

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Point3.h"
#include "model/inc/Selection.h"
#include "vedra/render/src/RenderUtilities.h"
#include "vedra/render/src/osgViewItemGroup.h"
#include "vedra/render/src/texturedGeometryOpacityVisitor.h"
#include "vedra/src/PickDetail.h"
#include "vedra/src/SceneFrameLock.h"
#include "vedra/src/osgIntersection.h"

#include <osg/BlendColor>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osg/NodeVisitor>
#include <osg/PositionAttitudeTransform>
#include <osg/Program>
#include <osg/Uniform>

#include <QMutexLocker>

#include <cmath>
#include <memory>
#include <sstream>

namespace nquarex::vedra::render {

namespace {

// How long a render waits for the geo's and the shape's read locks, and the
// GUI thread for an item's lock: editing a geo delays its render instead of
// blocking the render thread.
constexpr int kLockWaitMs = 100;

// Finds the first node of a subtree with a given name.
class NamedNodeFinder : public osg::NodeVisitor
{
public:
    explicit NamedNodeFinder(const std::string& name)
        : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN)
        , m_name(name)
    {
        setNodeMaskOverride(0xffffffffu);
    }
    void apply(osg::Node& node) override
    {
        if (m_found)
            return;
        if (node.getName() == m_name) {
            m_found = &node;
            return;
        }
        traverse(node);
    }
    osg::Node* found() const { return m_found; }

private:
    std::string m_name;
    osg::Node* m_found = nullptr;
};

// Marks the geometry of a node's geodes for a new bound and display list.
void dirtyGeodesBelow(osg::Node* node)
{
    auto* group = node ? node->asGroup() : nullptr;
    if (!group)
        return;
    for (unsigned i = 0; i < group->getNumChildren(); ++i) {
        auto* geode = group->getChild(i)->asGeode();
        if (!geode)
            continue;
        for (unsigned d = 0; d < geode->getNumDrawables(); ++d) {
            if (auto* geometry = geode->getDrawable(d)->asGeometry()) {
                geometry->dirtyBound();
                geometry->dirtyDisplayList();
            }
        }
    }
}

// Puts next in the place of current below parent, or adds it.
void swapInto(osg::Group& parent, const osg::ref_ptr<osg::Node>& current, osg::Node* next)
{
    if (current.valid() && parent.containsNode(current.get()))
        parent.replaceChild(current.get(), next);
    else
        parent.addChild(next);
}

int highlightThickness()
{
    auto& documents = housekeeping::DocumentManager::instance();
    const auto id = documents.current_document_id();
    if (id == housekeeping::DocumentId::null() || !documents.document_exists(id))
        return 2;
    try {
        auto selection = std::as_const(model::Model::instance(id)).selection();
        return selection ? selection->highlightThickness() : 2;
    } catch (const std::bad_cast&) {
        return 2;
    }
}

} // namespace

OSGGeoViewItem::OSGGeoViewItem() = default;

OSGGeoViewItem::OSGGeoViewItem(const OSGGeoViewItem& other)
    : GeoViewItem(other)
    , m_intersection_mask(other.m_intersection_mask)
    , m_no_fill(other.m_no_fill)
{
}

OSGGeoViewItem& OSGGeoViewItem::operator=(const OSGGeoViewItem& other)
{
    if (this == &other)
        return *this;
    GeoViewItem::operator=(other);
    m_no_fill = other.m_no_fill;
    if (m_p_root.valid())
        m_p_root->setItem(nullptr);
    m_p_root = new osgViewItemGroup(this);
    if (other.m_p_root.valid())
        m_p_root->setName(other.m_p_root->getName());
    return *this;
}

OSGGeoViewItem::~OSGGeoViewItem()
{
    // The group may stay in a scene after the item has gone.
    if (m_p_root.valid())
        m_p_root->setItem(nullptr);
}

void OSGGeoViewItem::makeRoot()
{
    m_p_root = new osgViewItemGroup(this);
}

void OSGGeoViewItem::nameRoot()
{
    if (!m_p_root.valid())
        return;
    std::ostringstream name;
    name << "GeoId_" << m_geodocid.m_geo_id;
    m_p_root->setName(name.str());
}

void OSGGeoViewItem::setTempGeo(std::shared_ptr<model::Geo> geo)
{
    GeoViewItem::setTempGeo(std::move(geo));
    nameRoot();
}

void OSGGeoViewItem::setPickable(bool pickable)
{
    QMutexLocker frame(&sceneFrameLock());
    if (m_p_root.valid())
        m_p_root->setNodeMask(pickable ? PICKABLE_ROOT : DRAWN);
}

void OSGGeoViewItem::setup(const housekeeping::DocumentId& document, const docview::ViewId& view,
    std::shared_ptr<model::AbstractGeoShape> shape, std::shared_ptr<model::AttributeHandler> attributes)
{
    GeoViewItem::setup(document, view, std::move(shape), std::move(attributes));
    if (!m_p_root.valid()) {
        makeRoot();
        m_p_node_transform = new osg::PositionAttitudeTransform;
        m_p_root->addChild(m_p_node_transform.get());
    }
}

void OSGGeoViewItem::setup(const docview::GeoDocViewId& id)
{
    GeoViewItem::setup(id);
    if (!m_p_root.valid())
        makeRoot();
    if (m_p_node_transform.valid()) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "m_p_node_transform.get() == 0", Q_FUNC_INFO, "vedra/render/src/RenderDefsOSG", 161);
        m_p_root->removeChild(m_p_node_transform.get());
    }
    m_p_node_transform = new osg::PositionAttitudeTransform;
    m_p_root->addChild(m_p_node_transform.get());
    m_p_body = nullptr;
    m_p_body_new = nullptr;
    m_p_selection = nullptr;
    m_p_selection_new = nullptr;
    nameRoot();

    int textureGeo = 0;
    if (m_attribute_handler && m_attribute_handler->object_attribute(model::AttributeName::TEX_0_GEO_ID, textureGeo))
        setActiveTextureMapOverlay();
}

void OSGGeoViewItem::preRender()
{
    QWriteLocker locker(&m_lock);
    if (m_p_body_new.valid() || m_p_selection_new.valid())
        postRender(true);
    const auto reason = updateReason();
    if (m_p_body.valid() && reason != UPDATE_REBUILD && reason != 9)
        return;
    m_needs_rebuild = true;
}

void OSGGeoViewItem::render()
{
    const auto reason = updateReason();
    m_render_selection = m_never_rendered || reason == UPDATE_REBUILD || reason == UPDATE_ATTRIBUTES
        || reason == UPDATE_SELECTION || m_selected || selected_part(model::Selection::PART_VERTEX)
        || selected_part(model::Selection::PART_FACE);
    if (m_appearance_mask == g_auto_mask)
        m_appearance_mask = m_appearance_auto_mask;
    if (reason == UPDATE_REBUILD || reason == 9 || m_never_rendered)
        m_needs_rebuild = true;

    auto& documents = housekeeping::DocumentManager::instance();
    if (!documents.document_exists(m_geodocid.m_document_id)
        || documents.document_from_id(m_geodocid.m_document_id).is_closing())
        return;

    std::shared_ptr<model::Geo> geo = m_temp_geo;
    if (!geo && m_geodocid.m_geo_id != model::GeoId::null()) {
        model::Model& model = model::Model::instance(m_geodocid.m_document_id);
        auto it = model.find(m_geodocid.m_geo_id);
        if (it != model.end())
            geo = it->second;
    }
    if (geo && m_needs_rebuild) {
        m_shape = geo->shape();
        m_attribute_handler = geo->attributes();
    }

    // Read locks released on every way out, also when a renderer throws:
    // a lock left behind would block every later edit of the geo.
    struct ReadUnlock
    {
        void operator()(QReadWriteLock* lock) const { lock->unlock(); }
    };
    std::unique_ptr<QReadWriteLock, ReadUnlock> geoLock;
    if (geo) {
        if (!geo->m_lock.tryLockForRead(kLockWaitMs))
            return;
        geoLock.reset(&geo->m_lock);
    }
    std::shared_ptr<model::AbstractGeoShape> shape = m_shape;
    if (!shape || !shape->lock().tryLockForRead(kLockWaitMs))
        return;
    std::unique_ptr<QReadWriteLock, ReadUnlock> shapeLock(&shape->lock());
    if (reason == UPDATE_REDRAW && geo && geo->isVertexCloud())
        m_needs_rebuild = true;
    if (shape->isValid()) {
        render_shape();
        render_transparency();
    } else if (m_p_body.valid()) {
        // Clears the display at the next swap.
        m_p_body_new = new osg::Group;
    }
}

void OSGGeoViewItem::postRender(bool locked)
{
    QMutexLocker frame(&sceneFrameLock());
    if (!locked && !m_lock.tryLockForWrite(kLockWaitMs))
        return;
    if (!m_p_node_transform.valid()) {
        // Not set up: nothing to hang content on.
        m_p_body_new = nullptr;
        m_p_selection_new = nullptr;
    }
    const QString id = QString::number(m_geodocid.m_geo_id.getId());
    if (visible()) {
        if (m_p_body_new.valid()) {
            m_p_body_new->setName(QStringLiteral("_GeoId_%1_Body").arg(id).toStdString());
            if (isTempViewItem()) {
                osg::StateSet* state = m_p_body_new->getOrCreateStateSet();
                if (state->getBinNumber() != 11)
                    state->setRenderBinDetails(2, DefaultRenderBin, osg::StateSet::USE_RENDERBIN_DETAILS);
            }
            swapInto(*m_p_node_transform, m_p_body, m_p_body_new.get());
            m_p_body = m_p_body_new;
            m_p_body_new = nullptr;
        } else if (m_p_body.valid() && m_p_node_transform.valid() && !m_p_node_transform->containsNode(m_p_body.get())) {
            // Shown again after being hidden without a new body: the kept
            // body goes back, or the item would stay empty.
            m_p_node_transform->addChild(m_p_body.get());
        }
        if (m_p_selection_new.valid()) {
            m_p_selection_new->setName(QStringLiteral("_GeoId_%1_Selection").arg(id).toStdString());
            m_p_selection_new->getOrCreateStateSet()->setRenderBinDetails(
                1, DefaultRenderBin, osg::StateSet::USE_RENDERBIN_DETAILS);
            swapInto(*m_p_node_transform, m_p_selection, m_p_selection_new.get());
            m_p_selection = m_p_selection_new;
            m_p_selection_new = nullptr;
        }
    } else {
        if (m_p_body_new.valid()) {
            if (m_p_body.valid())
                m_p_node_transform->removeChild(m_p_body.get());
            m_p_body = m_p_body_new;
            m_p_body_new = nullptr;
        }
        if (m_p_selection_new.valid()) {
            if (m_p_selection.valid())
                m_p_node_transform->removeChild(m_p_selection.get());
            m_p_selection = m_p_selection_new;
            m_p_selection_new = nullptr;
        }
    }
    if (!locked)
        m_lock.unlock();
}

void OSGGeoViewItem::setupShaderZBias(osg::Node* node, bool textured, bool lit, double factor)
{
    if (!node)
        return;
    const osg::BoundingBoxd bounds = selectionBounds();
    double radius = 0.0;
    if (bounds.valid()) {
        const osg::Vec3d size = bounds._max - bounds._min;
        radius = std::sqrt(0.25 * size.length2());
    }
    osg::StateSet* state = node->getOrCreateStateSet();
    state->addUniform(new osg::Uniform("u_z_bias", static_cast<float>(radius / 1000.0 * factor)), osg::StateAttribute::ON);
    osg::Program* program = textured ? createTexturedContourShader()
        : lit                        ? createDiffuseVertexLitShader()
                                     : createContourShader();
    state->setAttributeAndModes(program, osg::StateAttribute::ON);
}

void OSGGeoViewItem::dirtyGeode()
{
    if (visible())
        dirtyGeodesBelow(m_p_body.get());
}

void OSGGeoViewItem::dirtySelectionGeode()
{
    dirtyGeodesBelow(m_p_selection.get());
}

osg::ref_ptr<osg::Node> OSGGeoViewItem::findNamedNode(const std::string& name) const
{
    if (m_p_root.valid()) {
        NamedNodeFinder finder(name);
        m_p_root->accept(finder);
        if (finder.found())
            return finder.found();
    }
    return new osg::Node;
}

osg::BoundingBoxd OSGGeoViewItem::selectionBounds()
{
    if (!m_shape)
        return {};
    const auto& box = m_shape->getBoundingBox();
    const bool valid = box.max.x() > box.min.x()
        || (box.max.x() == box.min.x()
            && (box.max.y() > box.min.y() || (box.max.y() == box.min.y() && box.max.z() >= box.min.z())));
    if (!valid)
        return {};
    const auto& offset = model_offset();
    return osg::BoundingBoxd(box.min.x() - offset.x(), box.min.y() - offset.y(), box.min.z() - offset.z(),
        box.max.x() - offset.x(), box.max.y() - offset.y(), box.max.z() - offset.z());
}

void OSGGeoViewItem::render_selection()
{
    if (m_appearance_mask == g_auto_mask)
        m_appearance_mask = m_appearance_auto_mask;
    if (!m_p_selection_new.valid() || !m_selected)
        m_p_selection_new = new osg::Group;
    if (!m_selected)
        return;
    const osg::BoundingBoxd bounds = selectionBounds();
    if (!bounds.valid())
        return;

    auto corners = new osg::Vec3Array;
    const double x[2] = {bounds.xMin(), bounds.xMax()};
    const double y[2] = {bounds.yMin(), bounds.yMax()};
    for (double z : {bounds.zMin(), bounds.zMax()}) {
        corners->push_back(osg::Vec3(x[0], y[0], z));
        corners->push_back(osg::Vec3(x[1], y[0], z));
        corners->push_back(osg::Vec3(x[1], y[1], z));
        corners->push_back(osg::Vec3(x[0], y[1], z));
    }
    const auto& app = housekeeping::ApplicationManager::const_instance();
    QColor colour = app.useHighlightColourForSelection() ? app.viewHighlightColour() : m_colour;
    colour.setAlphaF(1.0);
    colour = checkWithBackgroundColor(colour);
    auto colours = new osg::Vec4Array;
    colours->push_back(osg::Vec4(colour.redF(), colour.greenF(), colour.blueF(), 1.0f));

    auto geometry = new osg::Geometry;
    geometry->setVertexArray(corners);
    geometry->setColorArray(colours, osg::Array::BIND_OVERALL);
    static const GLuint edges[24] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 4, 1, 5, 2, 6, 3, 7, 4, 5, 5, 6, 6, 7, 7, 4};
    geometry->addPrimitiveSet(new osg::DrawElementsUInt(GL_LINES, 24, edges));
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    state->setAttributeAndModes(new osg::LineWidth(static_cast<float>(highlightThickness())));

    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(geometry);
    geode->setNodeMask(DRAWN);

    if (!app.transparencyAffectsHighlight()) {
        if (auto* group = m_p_selection_new->asGroup())
            group->addChild(geode.get());
    } else if (auto* body = m_p_body_new.valid() ? m_p_body_new->asGroup() : nullptr) {
        // The body's transparency then fades the box too.
        body->addChild(geode.get());
    }
}

void OSGGeoViewItem::render_transparency()
{
    if (!m_p_body_new.valid())
        return;
    const float t = transparency();
    osg::StateSet* state = m_p_body_new->getOrCreateStateSet();
    if (t > 0.0f) {
        state->setAttributeAndModes(new osg::BlendColor(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f - t)), osg::StateAttribute::ON);
        if (isTempViewItem())
            state->setRenderBinDetails(11, TransparentRenderBin, osg::StateSet::USE_RENDERBIN_DETAILS);
        else
            state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
        state->setMode(GL_BLEND, osg::StateAttribute::ON);
        state->setAttributeAndModes(
            new osg::BlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA), osg::StateAttribute::ON);
        state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, false), osg::StateAttribute::ON);
        texturedGeometryOpacityVisitor opacity(1.0f - t);
        m_p_body_new->accept(opacity);
    } else {
        state->setRenderBinToInherit();
        state->setMode(GL_BLEND, osg::StateAttribute::OFF);
        state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, true), osg::StateAttribute::ON);
        texturedGeometryOpacityVisitor opacity(1.0f);
        m_p_body_new->accept(opacity);
    }
}

bool OSGGeoViewItem::get_pickdetails(const osgIntersection& hit, PickDetail& detail)
{
    detail.geoId = m_geodocid.m_geo_id;
    detail.geoTypeName = geoTypeOfDocument(m_geodocid.m_document_id, m_geodocid.m_geo_id);
    detail.drawable = hit.drawableRef;
    osg::Vec3f point = hit.localPoint;
    if (hit.matrixRef.valid())
        point = point * (*hit.matrixRef);
    point.z() = static_cast<float>(point.z() * hit.zScale);
    detail.scenePoint = point;
    const auto& offset = model_offset();
    detail.modelPoint = osg::Vec3d(point) + osg::Vec3d(offset.x(), offset.y(), offset.z());
    detail.colormapKey = active_colormap_key();
    return true;
}

bool OSGGeoViewItem::colormaped()
{
    const auto& key = active_colormap_key();
    auto it = m_colormaps.find(key);
    if (it != m_colormaps.end() && it->first.m_attribute_id == key.m_attribute_id
        && it->first.m_attachment == key.m_attachment && it->second && overlay_mode() == OVERLAY_COLORMAP) {
        m_colormap = it->second;
        m_colormap_attribute = key.m_attribute_id;
        return true;
    }
    if (overlay_mode() == OVERLAY_COLORMAP)
        setNoOverlay();
    m_colormap_attribute = 0;
    return false;
}

void OSGGeoViewItem::setupGeomTransparency(osg::Geometry* geometry)
{
    if (!geometry)
        return;
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setMode(GL_BLEND, osg::StateAttribute::ON);
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA),
        osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
    state->setRenderBinDetails(
        isTempViewItem() ? 11 : 10, TransparentRenderBin, osg::StateSet::OVERRIDE_RENDERBIN_DETAILS);
}

QColor OSGGeoViewItem::checkWithBackgroundColor(const QColor& colour)
{
    const QColor background = housekeeping::ApplicationManager::const_instance().viewBackgroundColour();
    if (colour.red() == background.red() && colour.green() == background.green() && colour.blue() == background.blue())
        return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue(), colour.alpha());
    return colour;
}

osg::Vec4f OSGGeoViewItem::checkWithBackgroundColor(const osg::Vec4f& colour)
{
    const QColor background = housekeeping::ApplicationManager::const_instance().viewBackgroundColour();
    if (colour.r() == background.red() / 255.0f && colour.g() == background.green() / 255.0f
        && colour.b() == background.blue() / 255.0f)
        return osg::Vec4f(1.0f - colour.r(), 1.0f - colour.g(), 1.0f - colour.b(), colour.a());
    return colour;
}

osg::Vec4f OSGGeoViewItem::checkWithColor(const osg::Vec4f& colour, const osg::Vec4f& other)
{
    if (colour == other)
        return osg::Vec4f(1.0f - colour.r(), 1.0f - colour.g(), 1.0f - colour.b(), colour.a());
    return colour;
}

} // namespace nquarex::vedra::render
