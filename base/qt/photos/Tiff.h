#pragma once

#include "base/qt/photos/File.h"

namespace rkBase {

class TiffHeader;

// A TIFF photograph: the whole file is one TIFF structure whose IFD chain
// carries the EXIF tags and points to the IPTC block (tag 33723) and the XMP
// packet (tag 700).
class Tiff : public File
{
public:
    explicit Tiff(QIODevice* device);

    bool IsValid() override;

private:
    void InitExif() override;
    void InitIptc() override;
    void InitXmp() override;

    // The absolute position of the value of the first entry with the tag in
    // the IFD chain, or -1 when there is none or it lies inside its entry.
    qint64 FindTagValue(int tag);

    TiffHeader* m_header = nullptr;
};

} // namespace rkBase
