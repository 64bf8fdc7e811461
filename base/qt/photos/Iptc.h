#pragma once

#include "base/qt/photos/Standard.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>

namespace rkBase {

// Reads the IPTC metadata of a photograph: the datasets of the application
// record (record 2) of the IPTC Information Interchange Model. Init walks the
// datasets once and records where each lies; data are read from the device on
// request and returned as raw bytes. The device is shared and not owned.
class Iptc : public Standard
{
    Q_OBJECT

public:
    // The dataset numbers of record 2 that the reader knows.
    enum Tag
    {
        RecordVersion = 0,
        ObjectTypeReference = 3,
        ObjectAttributeReference = 4,
        ObjectName = 5,
        EditStatus = 7,
        EditorialUpdate = 8,
        Urgency = 10,
        SubjectReference = 12,
        Category = 15,
        SupplementalCategory = 20,
        FixtureIdentifier = 22,
        Keywords = 25,
        ContentLocationCode = 26,
        ContentLocationName = 27,
        ReleaseDate = 30,
        ReleaseTime = 35,
        ExpirationDate = 37,
        ExpirationTime = 38,
        SpecialInstructions = 40,
        ActionAdvised = 42,
        ReferenceService = 45,
        ReferenceDate = 47,
        ReferenceNumber = 50,
        DateCreated = 55,
        TimeCreated = 60,
        DigitalCreationDate = 62,
        DigitalCreationTime = 63,
        OriginatingProgram = 65,
        ProgramVersion = 70,
        ObjectCycle = 75,
        ByLine = 80,
        ByLineTitle = 85,
        City = 90,
        SubLocation = 92,
        ProvinceState = 95,
        CountryPrimaryLocationCode = 100,
        CountryPrimaryLocationName = 101,
        OriginalTransmissionReference = 103,
        Headline = 105,
        Credit = 110,
        Source = 115,
        CopyrightNotice = 116,
        Contact = 118,
        CaptionAbstract = 120,
        WriterEditor = 122,
        RasterizedCaption = 125,
        ImageType = 130,
        ImageOrientation = 131,
        LanguageIdentifier = 135,
        AudioType = 150,
        AudioSamplingRate = 151,
        AudioSamplingResolution = 152,
        AudioDuration = 153,
        AudioOutcue = 154,
        ObjectDataPreviewFileFormat = 200,
        ObjectDataPreviewFileFormatVersion = 201,
        ObjectDataPreviewData = 202,
    };

    explicit Iptc(QObject* parent = nullptr);

    // Walks the datasets from the absolute position start; true when at least
    // one dataset was found.
    bool Init(QIODevice* file, qint64 start);
    // The data of the last dataset of that number, or an empty array.
    QByteArray Value(Tag tag);
    // The data of every dataset of that number, in ascending byte order.
    QList<QByteArray> Values(Tag tag);
    QHash<Tag, QString> tag_names() const;

private:
    bool ReadRecord();
    QByteArray ReadDataSet(qint64 position);
    void InitRepeatableTags();
    void InitTagNames();
    QList<Tag> repeatable_tags() const;
    void set_repeatable_tags(QList<Tag> tags);
    QMultiHash<Tag, qint64> tag_offsets() const;
    void set_tag_names(QHash<Tag, QString> names);
    void set_tag_offsets(QMultiHash<Tag, qint64> offsets);

    QList<Tag> m_repeatableTags;
    QHash<Tag, QString> m_tagNames;
    // For each dataset met, the absolute position of its dataset-number byte;
    // several positions under one number for repeatable datasets, in file order.
    QMultiHash<Tag, qint64> m_tagOffsets;
};

} // namespace rkBase
