#pragma once

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impDataReader.h"

#include <istream>
#include <string>
#include <vector>

class CancelHook;
class impGeoBuilder;

// Reads fault-model exchange files of the Petrel interpretation platform:
// text files listing faults and trends, each opened by a header line whose
// first word is "Fault" or "Trend" (any letter case) and which names the
// object between its first and last double quote, followed by key pillars.
// A pillar is a line whose first word begins with "pillar" and that holds
// the first of the pillar's five points after that word, four lines of one
// point each, and two lines that are passed over. A point is three numbers
// x, y, z separated by white space.
//
// Every object becomes one builder object: a triangulated surface spanned
// between consecutive pillars (eight triangles between two pillars), or a
// line of five points when it has a single pillar. Objects are coloured
// from a list of 32 colours running the long way round the hue circle from
// blue to red, one colour per object in file order.
//
// Bad input. A line holding a byte above 128 is not text: the read stops
// with false and a message (objects already built stay). A pillar cut short
// (an empty line or the end of the file before its fifth point), or one of
// whose point lines does not hold three numbers, drops the object it belongs
// to with all its pillars; the error string names the object. A header line
// whose keyword or quotes do not match opens nothing, and the pillars after
// it are passed over. The options record is not consulted.
class impPetrelReader : public impDataReader
{
public:
    impPetrelReader();
    ~impPetrelReader() override;

    // A reader made with the copy constructor (name, colour and points of
    // the object being read are copied). The caller owns it.
    impReader* clone() const override;
    // "impPetrelReader".
    const char* className() const override;
    // Attaches the file when queryFileType accepts it.
    bool attachFile(const std::string& fileName) override;
    // True when the file can be opened for reading.
    bool queryFileType(const std::string& fileName) override;
    // Reads the attached file; true when its end was reached with at least
    // one object built. False when it cannot be opened, when the hook cancels
    // (the object being read is not built), at a line that is not text, and
    // for an empty file or one without a complete object (with a message).
    // Lines end at a line feed, CR LF or a lone carriage return. A pillar or
    // header that the file's end cuts short is reported and not built.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;

    // False when a byte of the line has a value above 128; true otherwise,
    // also for an empty line.
    virtual bool validate(const std::string& line) const;
    // Builds the object read so far: a surface for two or more pillars, a
    // line of five points for one, nothing for none.
    virtual void buildFault(impGeoBuilder* builder);
    // Forgets the pillars read; the name and colour stay.
    virtual void clearFault();
    // Object header lines: true when the first word is "fault" (readFault)
    // or "trend" (readTrend) in any letter case and the line holds a name
    // between two double quotes, which becomes faultName.
    virtual bool readFault(const std::string& line);
    virtual bool readTrend(const std::string& line);
    // Reads the pillar that `line` starts, taking its further lines from
    // `stream`; false when the line does not start a pillar or the pillar is
    // incomplete. `line` is brought to lower case in place.
    virtual bool readPillar(std::string& line, std::istream& stream);
    // Trims white space and double quotes from both ends, then lower case.
    virtual void formatLine(std::string& line);
    // Changes the letters A to Z into a to z; other bytes stay.
    virtual void tolower(std::string& text);
    // Fills `colours` with `count` packed colours from `start` to `end`,
    // interpolated in hue, saturation and value with the hue running the
    // long way round. Fewer than two: the start colour alone; two colours of
    // the same hue: white alone.
    virtual void buildColorList(int count, std::vector<int>& colours, int start, int end);
    // Components in 0..1, hue in degrees (-1 for black).
    virtual void rgb2hsv(double r, double g, double b, double& h, double& s, double& v);
    virtual void hsv2rgb(double& r, double& g, double& b, double h, double s, double v);

    // The object being read: its name, the colour it is built with, and per
    // pillar point (first to fifth) that point of every pillar read.
    std::string faultName;
    int colour = 0;
    std::vector<gdfVertex> points1;
    std::vector<gdfVertex> points2;
    std::vector<gdfVertex> points3;
    std::vector<gdfVertex> points4;
    std::vector<gdfVertex> points5;

private:
    impPetrelReader(const impPetrelReader& other);
    impPetrelReader& operator=(const impPetrelReader&) = delete;

    bool readHeader(const std::string& line, const char* keyword);

    // Lines that readPillar took from the stream, for the line numbers of
    // messages.
    int m_pillarLines = 0;
    // The last pillar that readPillar refused was cut short by the file's end.
    bool m_cutShort = false;
};
