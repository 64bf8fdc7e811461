#pragma once

#include "base/qt/photos/File.h"

#include <functional>

namespace rkBase {

// A JPEG photograph: recognised by its first two bytes (FF D8); its EXIF block
// (an APP1 segment), IPTC block (the Photoshop image resources of an APP13
// segment) and XMP packet (another APP1 segment) are found when it is made.
class Jpeg : public File
{
public:
    explicit Jpeg(const QString& path);
    explicit Jpeg(QByteArray* data);
    explicit Jpeg(QIODevice* device);

    bool IsValid() override;

private:
    void InitExif() override;
    void InitIptc() override;
    void InitXmp() override;

    // Scans the bytes after FF D8 for the marker code; at each one found the
    // test runs and, when it passes, the scan ends with the device right after
    // what the test read. Without a test the first marker ends the scan.
    bool FindMarker(unsigned char code, const std::function<bool()>& test);
};

} // namespace rkBase
