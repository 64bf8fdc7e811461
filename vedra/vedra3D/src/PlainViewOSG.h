#pragma once

#include "vedra/vedra3D/src/AbstractGeoView.h"

#include <osg/PositionAttitudeTransform>
#include <osg/Vec3d>
#include <osg/Vec3f>
#include <osg/ref_ptr>

#include <QImage>

#include <memory>

namespace osg {
class Camera;
class Group;
class Uniform;
} // namespace osg

class QColormapWidget;

namespace nquarex::vedra {
class OSGRKXViewer;
}

namespace nquarex::vedra::vedra3d {

// The base of every 3D view of a document: the view's widget form, the
// viewer widget that shows the scene, and the two top nodes of the scene:
// "rootPAT", which scales z by the vertical exaggeration, and below it the
// group "root" that holds everything the views draw. Subclasses put their
// content below root(). GUI thread only; scene changes hold the composite
// viewer's frame lock.
class PlainViewOSG : public AbstractGeoView
{
    Q_OBJECT

public:
    // The top node of the view's scene; it publishes the camera's view
    // matrix and its inverse as uniforms on every cull traversal, for the
    // shaders that work in eye space.
    class RootPat : public osg::PositionAttitudeTransform
    {
    public:
        RootPat() = default;
        void traverse(osg::NodeVisitor& visitor) override;

        osg::ref_ptr<osg::Camera> m_camera;

    protected:
        ~RootPat() override;
    };

    // A picture of the view asked for and not yet delivered.
    struct SnapshotRequest {
        bool pending = false;
        float scale = 1.0f;
        QImage image;
    };

    PlainViewOSG(docview::Document* document, QWidget* parent);
    ~PlainViewOSG() override;

    virtual void setupRootNodeState();
    OSGRKXViewer* viewer() const { return m_p_viewer; }
    QWidget* viewport() override;
    osg::ref_ptr<osg::Group> root() const { return m_root; }
    osg::ref_ptr<RootPat> rootPat() const { return m_p_root_pat; }
    osg::Vec3d cameraPosition() const;
    // Places the camera: rotation about axis by angle (radians), looking at
    // centre from distance. Cancels a pending fit to the scene.
    void setCamera(const osg::Vec3f& axis, float angle, const osg::Vec3f& centre, float distance);

    void z_exaggeration(float exaggeration) override;
    float z_exaggeration() const override { return static_cast<float>(m_z_exaggeration); }
    docview::ZType zType() override { return isElevationSet() ? docview::ELEVATION : docview::DEPTH; }
    std::string view_type() override { return {}; }

protected:
    void init_view() override;
    OSGRKXViewer* create_viewer(QWidget* parent);
    void activated() override;
    void deactivated() override;
    // Applies the view background to the form's panels.
    virtual void update();
    // The same, and every item drawn again with the current preferences.
    void update(bool force) override;
    using AbstractGeoView::update;

    // The settings of group "viewer_options" that the 3D views read.
    static QVariant viewerOption(const QString& key, const QVariant& fallback);

    QWidget* m_p_form_frame = nullptr;
    QWidget* m_p_drawing_area = nullptr;
    QWidget* m_p_colormap_horizontal_area = nullptr;
    QWidget* m_p_colormap_vertical_area = nullptr;
    QWidget* m_p_stratigraphy_area = nullptr;
    osg::ref_ptr<RootPat> m_p_root_pat;
    osg::ref_ptr<osg::Uniform> m_p_z_exaggeration_uniform;
    osg::ref_ptr<osg::Group> m_root;
    OSGRKXViewer* m_p_viewer = nullptr;
    double m_z_exaggeration = 1.0;
    QColormapWidget* m_p_colormap_horizontal = nullptr;
    QColormapWidget* m_p_colormap_vertical = nullptr;
    std::shared_ptr<utilities::Colormap> m_current_colormap;
    bool m_show_strat_column = true;
    bool m_show_vertical_cm = false;
    bool m_show_horizontal_cm = true;
    bool m_show_vertical_legend = false;
    bool m_show_projection_lines = false;
    bool m_stereo = false;
    SnapshotRequest m_snapshot_request;
    bool m_copy_pending = false;

private:
    void build_form();
};

} // namespace nquarex::vedra::vedra3d
