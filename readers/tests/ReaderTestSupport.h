#pragma once

#include "platform/impKernel/tests/RecordingBuilder.h"
#include "readers/CancelHook.h"

#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

namespace readertest {

// The recording builder of the import core's tests, with the further calls
// that readers of this library make, and a summary of the objects started:
// their kind, name and vertices at full precision (the call list prints
// numbers with six digits).
class ReaderTestBuilder : public RecordingBuilder
{
public:
    using RecordingBuilder::setName;

    struct Vertex
    {
        double x, y, z;
    };
    struct Object
    {
        std::string kind;
        int handle = -1;
        std::string name;
        std::vector<Vertex> vertices;
    };
    std::vector<Object> objects;

    int newGroup() override { return started("group", RecordingBuilder::newGroup()); }
    int newVertexCloud() override { return started("cloud", RecordingBuilder::newVertexCloud()); }
    int newLine() override { return started("line", RecordingBuilder::newLine()); }
    int newTriSurface() override
    {
        const int handle = impGeoBuilder::newTriSurface();
        calls.push_back("newTriSurface -> " + std::to_string(handle));
        return started("surface", handle);
    }
    void setName(const std::string& name, bool flag) override
    {
        RecordingBuilder::setName(name, flag);
        if (!objects.empty())
            objects.back().name = name;
    }
    int addVertex(double x, double y, double z) override
    {
        if (!objects.empty())
            objects.back().vertices.push_back({x, y, z});
        return RecordingBuilder::addVertex(x, y, z);
    }
    bool setCurrentObject(int handle) override
    {
        calls.push_back("setCurrentObject " + std::to_string(handle));
        return impGeoBuilder::setCurrentObject(handle);
    }
    void setZUnits(int code) override
    {
        calls.push_back("setZUnits " + std::to_string(code));
        impGeoBuilder::setZUnits(code);
    }
    void setZPolicy(int policy) override
    {
        calls.push_back("setZPolicy " + std::to_string(policy));
        impGeoBuilder::setZPolicy(policy);
    }

    // The objects of one kind, in the order they were started.
    std::vector<Object> ofKind(const std::string& kind) const
    {
        std::vector<Object> result;
        for (const Object& object : objects)
            if (object.kind == kind)
                result.push_back(object);
        return result;
    }

private:
    int started(const std::string& kind, int handle)
    {
        if (handle != -1)
            objects.push_back({kind, handle, std::string(), {}});
        return handle;
    }
};

// Counts what a reader asks of its cancel hook.
struct HookRecorder
{
    std::vector<double> progress;
    int cancelQuestions = 0;
    // The cancel question at which the hook answers true (0: never).
    int cancelAt = 0;

    CancelHook hook() { return CancelHook(&HookRecorder::askCancel, &HookRecorder::report, this); }

    static bool askCancel(void* data)
    {
        auto* self = static_cast<HookRecorder*>(data);
        ++self->cancelQuestions;
        return self->cancelAt > 0 && self->cancelQuestions >= self->cancelAt;
    }
    static void report(void* data, double percent)
    {
        static_cast<HookRecorder*>(data)->progress.push_back(percent);
    }
};

// Files written for one test into a temporary folder.
class TempFiles
{
public:
    bool valid() const { return m_dir.isValid(); }
    // Writes the bytes as they stand and returns the file's path.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return path;
    }
    std::string path(const std::string& name) const
    {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace readertest
