// Running part of a test as an ordinary user, for the cases root would sail through: files without
// read permission, folders and files that belong to someone else.
#pragma once
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Ids no real account of the test machine is expected to hold.
constexpr uid_t OtherUser = 4321;
constexpr gid_t OtherGroup = 4321;
constexpr uid_t ThirdUser = 1234;
constexpr gid_t SharedGroup = 1234;

// Runs `body` in a forked child as `user`, with `group` and `groups`; its failures are printed there and
// make this return false. Only root can do this; tests check geteuid() first.
template <typename Body>
bool asOtherUser(uid_t user, gid_t group, const std::vector<gid_t>& groups, Body body) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(group) != 0 || setuid(user) != 0) _exit(3);
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `body` as an ordinary user: as ourselves unless we are root.
template <typename Body>
bool asOrdinaryUser(Body body) {
    if (geteuid() != 0) {
        body();
        return !::testing::Test::HasFailure();
    }
    return asOtherUser(OtherUser, OtherGroup, {}, body);
}

#define SKIP_UNLESS_ROOT()                                   \
    if (geteuid() != 0) {                                    \
        GTEST_SKIP() << "needs root to act as another user"; \
    }
