#ifndef WORKERTHREADS_H
#define WORKERTHREADS_H

class QObject;
class QThread;

// Worker threads that end by themselves, each with its job, which they delete when
// they end. Nobody waits for such a thread in the normal run of things: its owner
// forgets it once the job has told its result (the thread still closes its database
// after that), or stops waiting for it after a moment so that a read the system holds
// up never freezes the window. Yet it must end before the application object goes:
// past that point it would run into a database driver, a plugin or an event loop that
// are being torn down, and the program would crash on its way out. Every thread kept
// here that still runs when the application object is destroyed is waited for there,
// then deleted with its job.
class WorkerThreads
{
public:
    // From the application's thread, as the thread starts: thread and job live in the
    // application's thread and delete themselves when the thread ends, or are deleted
    // when the application goes.
    static void keep(QThread *thread, QObject *job);

private:
    static void joinAll();
};

#endif // WORKERTHREADS_H
