#include "readers/grids/impZMapGridFile.h"

#include "readers/grids/impGridTextSource.h"

#include "base/core/rkStrUtils.h"

#include <fstream>

bool impZMapGridFile::readDescription(const std::string& fileName)
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    std::string line;
    int emptyLines = 0;
    bool opened = false;
    int headerLines = 0;
    while (impGridTextSource::getLine(in, line)) {
        if (line.empty()) {
            if (++emptyLines >= 10)
                return false;
        } else {
            emptyLines = 0;
        }
        if (!line.empty() && line[0] == '!')
            continue;
        if (!line.empty() && line[0] == '@') {
            if (opened)
                return true;
            readDescriptionLine(line);
            opened = true;
            continue;
        }
        switch (headerLines++) {
        case 0:
            gridHeader.line1.setLine(line.c_str());
            break;
        case 1:
            gridHeader.line2.setLine(line.c_str());
            break;
        case 2:
            gridHeader.line3.setLine(line.c_str());
            break;
        default:
            break;
        }
    }
    return false;
}
