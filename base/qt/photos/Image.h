#pragma once

#include "base/qt/photos/File.h"

namespace rkBase {

enum FileType
{
    InvalidFile = 0, // neither JPEG nor TIFF, or no device
    JpegFile = 1,
    TiffFile = 2
};

// What callers of the photo metadata classes make: finds out whether the
// photograph is a JPEG or a TIFF file, lets the matching photo file read the
// metadata, and offers its readers (each null when absent). The inner photo
// file is a QObject child of the image.
class Image : public File
{
public:
    explicit Image(const QString& path);
    explicit Image(QByteArray* data);
    explicit Image(QIODevice* device);

    bool IsValid() override;
    FileType file_type() const;

private:
    void GuessType();
    void set_file_type(FileType type);

    FileType m_fileType = InvalidFile;
};

} // namespace rkBase
