// A small 6502 for running the programs the converter writes: the documented instructions only, no ROM,
// flat RAM except that colour RAM and the VIC's colour registers keep only their low four bits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Mos6502 {
    uint8_t memory[65536] = {};
    uint16_t pc = 0;
    uint8_t a = 0, x = 0, y = 0, sp = 0xFF, status = 0x24;
    std::string fault;  // why it stopped: an undocumented opcode or BRK
};

void writeMemory(Mos6502& cpu, uint16_t address, uint8_t value);
// Runs one instruction; false, with `fault` set, when it meets an undocumented opcode or BRK.
bool step6502(Mos6502& cpu);

// Loads a program file (two-byte load address first) and returns the address of its BASIC line's SYS,
// or -1 with `fault` set when the file is not a one-line BASIC program with SYS.
int32_t loadBasicProgram(Mos6502& cpu, const std::vector<uint8_t>& program);

// Runs from `start` until an instruction jumps to itself (the program has settled) or `limit` instructions;
// true when it settled.
bool runUntilSettled(Mos6502& cpu, uint16_t start, int64_t limit = 10'000'000);
