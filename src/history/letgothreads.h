#ifndef LETGOTHREADS_H
#define LETGOTHREADS_H

class QObject;
class QThread;

// Worker threads that their owner stopped waiting for. A stop waits only briefly, so
// that a read the system holds up never freezes the window, and the worker then ends
// by itself a little later. It must still end before the application object goes:
// past that point it would run into a database driver, a plugin or an event loop
// that are being torn down, and the program would crash on its way out. Each thread
// kept here deletes itself and its job when it ends, as before; one still running when
// the application object is destroyed is waited for there, then deleted with its job.
class LetGoThreads
{
public:
    // From the application's thread: thread (not yet deleted) and job, both living in
    // the application's thread, are waited for and deleted when the application goes,
    // unless they deleted themselves before.
    static void adopt(QThread *thread, QObject *job);
    // Those adopted that have not deleted themselves yet.
    static int count();

private:
    static void joinAll();
};

#endif // LETGOTHREADS_H
