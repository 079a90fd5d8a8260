/*
 * Prints where a dying run had got to and completes its replay file. armCrashNote() stores a
 * pointer to the caller's live counters and hooks speak() to the sanitizer's death callback or to
 * the crash signals. speak() then reads whatever the counters hold at that moment. A null g_note
 * means disarmed, and speak() does nothing.
 */
#include "app/tools/crash_note.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define FACEOFF_SANITIZER_DEATH_CALLBACK 1
#endif

namespace fo::tools {

namespace {

const CrashNote* g_note = nullptr;
char g_replayPath[4096];

// Only calls that are fine in a dying process: formatting into a buffer, write, open.
void speak() {
    const CrashNote* n = g_note;
    if (!n) return;
    g_note = nullptr;  // once
    char buf[512];
    int len = std::snprintf(buf, sizeof buf,
                            "\nmonkey: the run died at gesture %llu (frame %llu), seed %llu; replay: %s\n",
                            static_cast<unsigned long long>(n->gesture), static_cast<unsigned long long>(n->frame),
                            static_cast<unsigned long long>(n->seed), g_replayPath);
    if (len > 0) (void)!write(2, buf, std::strlen(buf));
    // After a batch the count includes that batch's own frame, which the replay already runs: 5
    // becomes a wait of 4 frames, 0.066667 s. Without a batch all 5 are waited.
    uint64_t extra = n->anyBatch ? (n->framesSinceBatch > 0 ? n->framesSinceBatch - 1 : 0) : n->framesSinceBatch;
    // Without O_CREAT, a replay file that does not exist is left that way.
    int fd = open(g_replayPath, O_WRONLY | O_APPEND);
    if (fd < 0) return;
    len = std::snprintf(buf, sizeof buf, "wait %.6f\n# the run died on this frame (gesture %llu)\n",
                        static_cast<double>(extra) / 60.0, static_cast<unsigned long long>(n->gesture));
    if (len > 0 && extra > 0) (void)!write(fd, buf, std::strlen(buf));
    close(fd);
}

#ifndef FACEOFF_SANITIZER_DEATH_CALLBACK
void onSignal(int sig) {
    speak();
    // With the default action restored, raising the signal again ends the process by the signal it
    // received.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

}  // namespace

void armCrashNote(const CrashNote* note, const std::string& replayPath) {
    // Copied before g_note is set, so an armed note has its path ready.
    std::snprintf(g_replayPath, sizeof g_replayPath, "%s", replayPath.c_str());
    g_note = note;
#ifdef FACEOFF_SANITIZER_DEATH_CALLBACK
    // The sanitizers own the crash signals; they call this before they abort.
    __sanitizer_set_death_callback(speak);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, onSignal);
#endif
}

void disarmCrashNote() {
    g_note = nullptr;
#ifdef FACEOFF_SANITIZER_DEATH_CALLBACK
    __sanitizer_set_death_callback(nullptr);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, SIG_DFL);
#endif
}

}  // namespace fo::tools
