#pragma once

// On a crash (a bad access, an abort, a bus error) writes the stack to
// stderr before the process dies, so that a failure seen once on a build
// machine says where it happened.
void installCrashTrace();
