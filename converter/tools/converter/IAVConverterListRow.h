#pragma once

class AbstractJob;

// What AVConverterListWidget asks of the row widgets it holds. The converter, trimmer,
// video-to-GIF and merger pages share the list while their row classes live in their own
// libraries, so each row class implements this to be walked by the list's operations.
class IAVConverterListRow
{
public:
    virtual ~IAVConverterListRow() = default;

    // The row's current job in JobManager; -1 before its first start or when it has no job.
    virtual int jobId() const = 0;
    // False for rows that never queue a job of their own (merger rows): starting, cancelling,
    // trimming the last row, clearing jobs and the questions about running rows pass them over.
    virtual bool runsOwnJob() const { return true; }
    // Whether a format chosen for all idle rows reaches this row's entry while its job (null when
    // the row has none) is in its current state.
    virtual bool takesFormatForAll(const AbstractJob* job) const
    {
        (void)job;
        return true;
    }

    virtual void onBtnConvertClicked() { }
    virtual void onBtnCancelConvertClicked() { }
    virtual void onBtnCutClicked() { }
    // Asks the page to take the row out of the list.
    virtual void onBtnRemoveItemClicked() = 0;
    // The list is about to delete the row's entry; the widget itself is deleted a little later.
    virtual void releaseItem() { }
    // Whether the widget may go while its entry stays (a long list keeps widgets only near the
    // view): nothing open on it and nothing that only the widget knows.
    virtual bool canPark() const { return false; }
    // Leaves what the widget holds with its entry and lets go of both entry and job; the widget
    // is deleted afterwards and a new one made from the entry when the row is needed again.
    virtual void park() { }

protected:
    IAVConverterListRow() = default;
    IAVConverterListRow(const IAVConverterListRow&) = default;
    IAVConverterListRow& operator=(const IAVConverterListRow&) = default;
};
