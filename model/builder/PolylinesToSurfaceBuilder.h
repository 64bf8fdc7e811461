#pragma once

#include "model/algorithms/SurfaceCreation.h"
#include "model/builder/AbstractGeoBuilder.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model::builder {

class MeshBuilder;

// Turns digitised lines into one triangulated surface: the lines arrive
// vertex by vertex with new_line before each, and completion triangulates
// all their vertices in the plane that fits them best (map view for gently
// dipping sets, the plane itself for steep ones). The mesh is built by an
// internal mesh builder, which also carries the surface's identifier, name,
// colour and attributes; completion finishes that builder with the same
// attach flag and hands back its geo.
class PolylinesToSurfaceBuilder : public AbstractGeoBuilder, public algorithms::SurfaceCreation
{
public:
    explicit PolylinesToSurfaceBuilder(const housekeeping::DocumentId& document);
    ~PolylinesToSurfaceBuilder() override;

    static std::shared_ptr<PolylinesToSurfaceBuilder> create(const housekeeping::DocumentId& document);

    // Starts the mesh builder with the units of this one; its identifier.
    GeoId start(const GeoId& id) override;
    void clear() override;
    // The surface under construction, so that names, colours and object
    // attributes given to this builder reach it.
    std::shared_ptr<ModelEntity> entity() override;
    std::shared_ptr<const ModelEntity> entity() const override;

    std::uint64_t insert_vertex(double x, double y, double z);
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z);
    // The vertices that follow belong to a new line.
    void new_line();

    // Vertex values, by insertion index, as the mesh builder takes them.
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y, double z);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, const std::string& value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, bool value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, int value);
    void attach_attribute_to_vertex(
        std::uint64_t vertex_id, const std::string& attribute_type, int property, const std::any& value);
    void attach_vector_attribute_to_vertex(std::uint64_t vertex_id, const std::string& attribute_type, int property,
        const std::vector<std::any>& values);

    // Recorded; the triangulation is never constrained to the lines.
    void constrain_to_lines() { m_constrainToLines = true; }
    // Recorded: the border-triangle filter of the surface algorithms that
    // it asks for is not part of this library yet, so the surface keeps
    // every triangle.
    void filter_on_edge(float value);
    // Recorded only.
    void filter_on_dip(float value);
    // Leaves out triangles whose three corners lie on one line.
    void include_only_faces_between_lines() { m_onlyBetweenLines = true; }

    std::shared_ptr<MeshBuilder> meshBuilder() const { return m_meshBuilder; }
    int vertexCount() const { return m_vertexCount; }
    const std::vector<int>& lineStarts() const { return m_lineStarts; }

protected:
    // Fewer than three vertices: the mesh builder is cleared and the result
    // is null.
    std::shared_ptr<Geo> complete(bool attach) override;

private:
    static int line_index(int vertex, const std::vector<int>& starts);
    static bool vertices_from_same_line(const std::vector<int>& starts, int first, int second, int third);
    void triangulate();

    std::shared_ptr<MeshBuilder> m_meshBuilder;
    int m_vertexCount = 0;
    std::vector<int> m_lineStarts;
    bool m_atLineStart = true;
    bool m_linesGiven = false;
    bool m_constrainToLines = false;
    bool m_filterOnEdge = false;
    double m_edgeFilter = 2.5;
    bool m_filterOnDip = false;
    double m_dipFilter = 30.0;
    bool m_onlyBetweenLines = false;
};

} // namespace nquarex::model::builder
