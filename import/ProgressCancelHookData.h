#pragma once

namespace nquarex::import {

// The layout of the import running on one thread, as the progress-cancel
// hook needs it to turn a reader's percentage of its own file into a
// percentage of the whole import.
class ProgressCancelHookData
{
public:
    ProgressCancelHookData();
    ProgressCancelHookData(const ProgressCancelHookData& other);
    ProgressCancelHookData& operator=(const ProgressCancelHookData& other);

    // The number of files of the import.
    int size = 1;
    // The share of the current file or stage, in percent of the whole.
    double progressLimit = 0.0;
    // The percent of the whole done by earlier stages.
    double progressTotal = 0.0;
    // The index of the current file, from 0.
    int progressNo = 0;
    // 0: progress of file progressNo of size files; 1: progress of a stage.
    int progressType = 0;

protected:
    void copy(const ProgressCancelHookData& other);
};

} // namespace nquarex::import
