#include "support/mos6502.h"

#include <array>

namespace {

enum Mode { Imp, Acc, Imm, Zp, Zpx, Zpy, Abs, Abx, Aby, Ind, Izx, Izy, Rel };
enum Op {
    Adc, And, Asl, Bcc, Bcs, Beq, Bit, Bmi, Bne, Bpl, Brk, Bvc, Bvs, Clc, Cld, Cli, Clv, Cmp, Cpx, Cpy, Dec, Dex, Dey,
    Eor, Inc, Inx, Iny, Jmp, Jsr, Lda, Ldx, Ldy, Lsr, Nop, Ora, Pha, Php, Pla, Plp, Rol, Ror, Rti, Rts, Sbc, Sec, Sed,
    Sei, Sta, Stx, Sty, Tax, Tay, Tsx, Txa, Txs, Tya, Undocumented
};
struct Instruction {
    Op op;
    Mode mode;
};

// The 151 documented opcodes, from the MOS 6502 programming manual's instruction list.
struct OpcodeRow {
    uint8_t opcode;
    Op op;
    Mode mode;
};
const OpcodeRow DocumentedOpcodes[] = {
    {0x69, Adc, Imm}, {0x65, Adc, Zp}, {0x75, Adc, Zpx}, {0x6D, Adc, Abs}, {0x7D, Adc, Abx}, {0x79, Adc, Aby}, {0x61, Adc, Izx}, {0x71, Adc, Izy},
    {0x29, And, Imm}, {0x25, And, Zp}, {0x35, And, Zpx}, {0x2D, And, Abs}, {0x3D, And, Abx}, {0x39, And, Aby}, {0x21, And, Izx}, {0x31, And, Izy},
    {0x0A, Asl, Acc}, {0x06, Asl, Zp}, {0x16, Asl, Zpx}, {0x0E, Asl, Abs}, {0x1E, Asl, Abx},
    {0x90, Bcc, Rel}, {0xB0, Bcs, Rel}, {0xF0, Beq, Rel}, {0x30, Bmi, Rel}, {0xD0, Bne, Rel}, {0x10, Bpl, Rel}, {0x50, Bvc, Rel}, {0x70, Bvs, Rel},
    {0x24, Bit, Zp}, {0x2C, Bit, Abs}, {0x00, Brk, Imp},
    {0x18, Clc, Imp}, {0xD8, Cld, Imp}, {0x58, Cli, Imp}, {0xB8, Clv, Imp},
    {0xC9, Cmp, Imm}, {0xC5, Cmp, Zp}, {0xD5, Cmp, Zpx}, {0xCD, Cmp, Abs}, {0xDD, Cmp, Abx}, {0xD9, Cmp, Aby}, {0xC1, Cmp, Izx}, {0xD1, Cmp, Izy},
    {0xE0, Cpx, Imm}, {0xE4, Cpx, Zp}, {0xEC, Cpx, Abs}, {0xC0, Cpy, Imm}, {0xC4, Cpy, Zp}, {0xCC, Cpy, Abs},
    {0xC6, Dec, Zp}, {0xD6, Dec, Zpx}, {0xCE, Dec, Abs}, {0xDE, Dec, Abx}, {0xCA, Dex, Imp}, {0x88, Dey, Imp},
    {0x49, Eor, Imm}, {0x45, Eor, Zp}, {0x55, Eor, Zpx}, {0x4D, Eor, Abs}, {0x5D, Eor, Abx}, {0x59, Eor, Aby}, {0x41, Eor, Izx}, {0x51, Eor, Izy},
    {0xE6, Inc, Zp}, {0xF6, Inc, Zpx}, {0xEE, Inc, Abs}, {0xFE, Inc, Abx}, {0xE8, Inx, Imp}, {0xC8, Iny, Imp},
    {0x4C, Jmp, Abs}, {0x6C, Jmp, Ind}, {0x20, Jsr, Abs},
    {0xA9, Lda, Imm}, {0xA5, Lda, Zp}, {0xB5, Lda, Zpx}, {0xAD, Lda, Abs}, {0xBD, Lda, Abx}, {0xB9, Lda, Aby}, {0xA1, Lda, Izx}, {0xB1, Lda, Izy},
    {0xA2, Ldx, Imm}, {0xA6, Ldx, Zp}, {0xB6, Ldx, Zpy}, {0xAE, Ldx, Abs}, {0xBE, Ldx, Aby},
    {0xA0, Ldy, Imm}, {0xA4, Ldy, Zp}, {0xB4, Ldy, Zpx}, {0xAC, Ldy, Abs}, {0xBC, Ldy, Abx},
    {0x4A, Lsr, Acc}, {0x46, Lsr, Zp}, {0x56, Lsr, Zpx}, {0x4E, Lsr, Abs}, {0x5E, Lsr, Abx}, {0xEA, Nop, Imp},
    {0x09, Ora, Imm}, {0x05, Ora, Zp}, {0x15, Ora, Zpx}, {0x0D, Ora, Abs}, {0x1D, Ora, Abx}, {0x19, Ora, Aby}, {0x01, Ora, Izx}, {0x11, Ora, Izy},
    {0x48, Pha, Imp}, {0x08, Php, Imp}, {0x68, Pla, Imp}, {0x28, Plp, Imp},
    {0x2A, Rol, Acc}, {0x26, Rol, Zp}, {0x36, Rol, Zpx}, {0x2E, Rol, Abs}, {0x3E, Rol, Abx},
    {0x6A, Ror, Acc}, {0x66, Ror, Zp}, {0x76, Ror, Zpx}, {0x6E, Ror, Abs}, {0x7E, Ror, Abx},
    {0x40, Rti, Imp}, {0x60, Rts, Imp},
    {0xE9, Sbc, Imm}, {0xE5, Sbc, Zp}, {0xF5, Sbc, Zpx}, {0xED, Sbc, Abs}, {0xFD, Sbc, Abx}, {0xF9, Sbc, Aby}, {0xE1, Sbc, Izx}, {0xF1, Sbc, Izy},
    {0x38, Sec, Imp}, {0xF8, Sed, Imp}, {0x78, Sei, Imp},
    {0x85, Sta, Zp}, {0x95, Sta, Zpx}, {0x8D, Sta, Abs}, {0x9D, Sta, Abx}, {0x99, Sta, Aby}, {0x81, Sta, Izx}, {0x91, Sta, Izy},
    {0x86, Stx, Zp}, {0x96, Stx, Zpy}, {0x8E, Stx, Abs}, {0x84, Sty, Zp}, {0x94, Sty, Zpx}, {0x8C, Sty, Abs},
    {0xAA, Tax, Imp}, {0xA8, Tay, Imp}, {0xBA, Tsx, Imp}, {0x8A, Txa, Imp}, {0x9A, Txs, Imp}, {0x98, Tya, Imp},
};

const std::array<Instruction, 256> Instructions = [] {
    std::array<Instruction, 256> entries;
    entries.fill({Undocumented, Imp});
    for (const OpcodeRow& row : DocumentedOpcodes) entries[row.opcode] = {row.op, row.mode};
    return entries;
}();

constexpr uint8_t FlagC = 1, FlagZ = 2, FlagI = 4, FlagD = 8, FlagB = 16, FlagV = 64, FlagN = 128;

uint8_t readMemory(const Mos6502& cpu, uint16_t address) { return cpu.memory[address]; }
uint16_t readWord(const Mos6502& cpu, uint16_t address) {
    return uint16_t(readMemory(cpu, address) | readMemory(cpu, uint16_t(address + 1)) << 8);
}
void setFlag(Mos6502& cpu, uint8_t flag, bool on) { cpu.status = on ? cpu.status | flag : cpu.status & ~flag; }
void setZn(Mos6502& cpu, uint8_t value) {
    setFlag(cpu, FlagZ, value == 0);
    setFlag(cpu, FlagN, value & 0x80);
}
void push(Mos6502& cpu, uint8_t value) { writeMemory(cpu, uint16_t(0x100 + cpu.sp--), value); }
uint8_t pull(Mos6502& cpu) { return readMemory(cpu, uint16_t(0x100 + ++cpu.sp)); }
uint8_t fetch(Mos6502& cpu) { return readMemory(cpu, cpu.pc++); }

// The operand's address for every mode that has one.
uint16_t operandAddress(Mos6502& cpu, Mode mode) {
    switch (mode) {
    case Zp: return fetch(cpu);
    case Zpx: return uint8_t(fetch(cpu) + cpu.x);
    case Zpy: return uint8_t(fetch(cpu) + cpu.y);
    case Abs: { const uint16_t address = readWord(cpu, cpu.pc); cpu.pc += 2; return address; }
    case Abx: { const uint16_t address = readWord(cpu, cpu.pc); cpu.pc += 2; return uint16_t(address + cpu.x); }
    case Aby: { const uint16_t address = readWord(cpu, cpu.pc); cpu.pc += 2; return uint16_t(address + cpu.y); }
    case Ind: {  // the 6502 does not carry into the high byte of the pointer
        const uint16_t pointer = readWord(cpu, cpu.pc);
        cpu.pc += 2;
        const uint16_t high = uint16_t((pointer & 0xFF00) | uint8_t(pointer + 1));
        return uint16_t(readMemory(cpu, pointer) | readMemory(cpu, high) << 8);
    }
    case Izx: {
        const uint8_t pointer = uint8_t(fetch(cpu) + cpu.x);
        return uint16_t(readMemory(cpu, pointer) | readMemory(cpu, uint8_t(pointer + 1)) << 8);
    }
    case Izy: {
        const uint8_t pointer = fetch(cpu);
        return uint16_t((readMemory(cpu, pointer) | readMemory(cpu, uint8_t(pointer + 1)) << 8) + cpu.y);
    }
    case Rel: { const int8_t offset = int8_t(fetch(cpu)); return uint16_t(cpu.pc + offset); }
    default: return 0;
    }
}

void addWithCarry(Mos6502& cpu, uint8_t value) {
    const int32_t carry = cpu.status & FlagC;
    int32_t sum = cpu.a + value + carry;
    setFlag(cpu, FlagV, ~(cpu.a ^ value) & (cpu.a ^ sum) & 0x80);
    setFlag(cpu, FlagZ, uint8_t(sum) == 0);
    if (cpu.status & FlagD) {
        int32_t low = (cpu.a & 15) + (value & 15) + carry;
        if (low > 9) low += 6;
        sum = (cpu.a & 0xF0) + (value & 0xF0) + (low > 15 ? 16 : 0) + (low & 15);
        setFlag(cpu, FlagN, sum & 0x80);
        if (sum > 0x9F) sum += 0x60;
    } else {
        setFlag(cpu, FlagN, sum & 0x80);
    }
    setFlag(cpu, FlagC, sum > 0xFF);
    cpu.a = uint8_t(sum);
}

void subtractWithBorrow(Mos6502& cpu, uint8_t value) {
    const int32_t borrow = (cpu.status & FlagC) ? 0 : 1;
    const int32_t difference = cpu.a - value - borrow;
    setFlag(cpu, FlagV, (cpu.a ^ value) & (cpu.a ^ difference) & 0x80);
    setZn(cpu, uint8_t(difference));
    uint8_t result = uint8_t(difference);
    if (cpu.status & FlagD) {
        int32_t low = (cpu.a & 15) - (value & 15) - borrow;
        int32_t high = (cpu.a >> 4) - (value >> 4) - (low < 0 ? 1 : 0);
        if (low < 0) low -= 6;
        if (high < 0) high -= 6;
        result = uint8_t((high << 4) | (low & 15));
    }
    setFlag(cpu, FlagC, difference >= 0);
    cpu.a = result;
}

void compare(Mos6502& cpu, uint8_t reg, uint8_t value) {
    setFlag(cpu, FlagC, reg >= value);
    setZn(cpu, uint8_t(reg - value));
}

}  // namespace

void writeMemory(Mos6502& cpu, uint16_t address, uint8_t value) {
    if (address >= 0xD800 && address < 0xDC00) value &= 15;             // colour RAM is four bits wide
    else if (address >= 0xD020 && address <= 0xD02E) value |= 0xF0;    // the VIC's colour registers too
    cpu.memory[address] = value;
}

bool step6502(Mos6502& cpu) {
    const uint16_t at = cpu.pc;
    const uint8_t opcode = fetch(cpu);
    const Instruction instruction = Instructions[opcode];
    if (instruction.op == Undocumented || instruction.op == Brk) {
        cpu.fault = (instruction.op == Brk ? "BRK at " : "undocumented opcode at ") + std::to_string(at);
        cpu.pc = at;
        return false;
    }
    const Mode mode = instruction.mode;
    const bool memoryOperand = mode != Imp && mode != Acc && mode != Imm && mode != Rel;
    uint16_t address = 0;
    uint8_t value = 0;
    if (mode == Imm) value = fetch(cpu);
    else if (mode != Imp && mode != Acc) address = operandAddress(cpu, mode);
    const auto operand = [&] { return mode == Imm ? value : readMemory(cpu, address); };
    const auto branch = [&](bool taken) { if (taken) cpu.pc = address; };
    // Shifts and rotates act on the accumulator or on memory.
    const auto modify = [&](auto change) {
        const uint8_t before = mode == Acc ? cpu.a : readMemory(cpu, address);
        const uint8_t after = change(before);
        setZn(cpu, after);
        if (mode == Acc) cpu.a = after;
        else writeMemory(cpu, address, after);
    };
    (void)memoryOperand;
    switch (instruction.op) {
    case Adc: addWithCarry(cpu, operand()); break;
    case Sbc: subtractWithBorrow(cpu, operand()); break;
    case And: cpu.a &= operand(); setZn(cpu, cpu.a); break;
    case Ora: cpu.a |= operand(); setZn(cpu, cpu.a); break;
    case Eor: cpu.a ^= operand(); setZn(cpu, cpu.a); break;
    case Asl: modify([&](uint8_t v) { setFlag(cpu, FlagC, v & 0x80); return uint8_t(v << 1); }); break;
    case Lsr: modify([&](uint8_t v) { setFlag(cpu, FlagC, v & 1); return uint8_t(v >> 1); }); break;
    case Rol: modify([&](uint8_t v) { const bool c = cpu.status & FlagC; setFlag(cpu, FlagC, v & 0x80); return uint8_t(v << 1 | c); }); break;
    case Ror: modify([&](uint8_t v) { const bool c = cpu.status & FlagC; setFlag(cpu, FlagC, v & 1); return uint8_t(v >> 1 | c << 7); }); break;
    case Bcc: branch(!(cpu.status & FlagC)); break;
    case Bcs: branch(cpu.status & FlagC); break;
    case Bne: branch(!(cpu.status & FlagZ)); break;
    case Beq: branch(cpu.status & FlagZ); break;
    case Bpl: branch(!(cpu.status & FlagN)); break;
    case Bmi: branch(cpu.status & FlagN); break;
    case Bvc: branch(!(cpu.status & FlagV)); break;
    case Bvs: branch(cpu.status & FlagV); break;
    case Bit: {
        const uint8_t v = operand();
        setFlag(cpu, FlagZ, (cpu.a & v) == 0);
        setFlag(cpu, FlagN, v & 0x80);
        setFlag(cpu, FlagV, v & 0x40);
        break;
    }
    case Clc: setFlag(cpu, FlagC, false); break;
    case Cld: setFlag(cpu, FlagD, false); break;
    case Cli: setFlag(cpu, FlagI, false); break;
    case Clv: setFlag(cpu, FlagV, false); break;
    case Sec: setFlag(cpu, FlagC, true); break;
    case Sed: setFlag(cpu, FlagD, true); break;
    case Sei: setFlag(cpu, FlagI, true); break;
    case Cmp: compare(cpu, cpu.a, operand()); break;
    case Cpx: compare(cpu, cpu.x, operand()); break;
    case Cpy: compare(cpu, cpu.y, operand()); break;
    case Dec: { const uint8_t v = uint8_t(operand() - 1); writeMemory(cpu, address, v); setZn(cpu, v); break; }
    case Inc: { const uint8_t v = uint8_t(operand() + 1); writeMemory(cpu, address, v); setZn(cpu, v); break; }
    case Dex: setZn(cpu, --cpu.x); break;
    case Dey: setZn(cpu, --cpu.y); break;
    case Inx: setZn(cpu, ++cpu.x); break;
    case Iny: setZn(cpu, ++cpu.y); break;
    case Jmp: cpu.pc = address; break;
    case Jsr: {
        const uint16_t back = uint16_t(cpu.pc - 1);
        push(cpu, uint8_t(back >> 8));
        push(cpu, uint8_t(back));
        cpu.pc = address;
        break;
    }
    case Rts: { const uint8_t low = pull(cpu); cpu.pc = uint16_t((low | pull(cpu) << 8) + 1); break; }
    case Rti: {
        cpu.status = uint8_t((pull(cpu) & ~FlagB) | 0x20);
        const uint8_t low = pull(cpu);
        cpu.pc = uint16_t(low | pull(cpu) << 8);
        break;
    }
    case Lda: cpu.a = operand(); setZn(cpu, cpu.a); break;
    case Ldx: cpu.x = operand(); setZn(cpu, cpu.x); break;
    case Ldy: cpu.y = operand(); setZn(cpu, cpu.y); break;
    case Sta: writeMemory(cpu, address, cpu.a); break;
    case Stx: writeMemory(cpu, address, cpu.x); break;
    case Sty: writeMemory(cpu, address, cpu.y); break;
    case Nop: break;
    case Pha: push(cpu, cpu.a); break;
    case Php: push(cpu, cpu.status | FlagB | 0x20); break;
    case Pla: cpu.a = pull(cpu); setZn(cpu, cpu.a); break;
    case Plp: cpu.status = uint8_t((pull(cpu) & ~FlagB) | 0x20); break;
    case Tax: cpu.x = cpu.a; setZn(cpu, cpu.x); break;
    case Tay: cpu.y = cpu.a; setZn(cpu, cpu.y); break;
    case Tsx: cpu.x = cpu.sp; setZn(cpu, cpu.x); break;
    case Txa: cpu.a = cpu.x; setZn(cpu, cpu.a); break;
    case Txs: cpu.sp = cpu.x; break;
    case Tya: cpu.a = cpu.y; setZn(cpu, cpu.a); break;
    case Brk: case Undocumented: break;
    }
    return true;
}

int32_t loadBasicProgram(Mos6502& cpu, const std::vector<uint8_t>& program) {
    if (program.size() < 2) {
        cpu.fault = "no load address";
        return -1;
    }
    const uint16_t load = uint16_t(program[0] | program[1] << 8);
    if (load != 0x0801 || program.size() - 2 > size_t(0x10000 - load)) {
        cpu.fault = "not a BASIC program at $0801";
        return -1;
    }
    for (size_t index = 2; index < program.size(); ++index) cpu.memory[load + index - 2] = program[index];
    // Line: link word, line number word, tokens up to a zero byte; then a zero link ends the program.
    const uint16_t link = readWord(cpu, 0x0801);
    uint16_t at = 0x0805;
    if (readMemory(cpu, at++) != 0x9E) {
        cpu.fault = "the first line does not start with SYS";
        return -1;
    }
    while (readMemory(cpu, at) == ' ') ++at;
    int32_t target = 0;
    int32_t digits = 0;
    for (uint8_t c; (c = readMemory(cpu, at)) >= '0' && c <= '9'; ++at, ++digits) target = target * 10 + (c - '0');
    if (digits == 0 || target > 0xFFFF || readMemory(cpu, at) != 0 || link != at + 1 || readWord(cpu, link) != 0) {
        cpu.fault = "the BASIC line is not one SYS with a number";
        return -1;
    }
    return target;
}

bool runUntilSettled(Mos6502& cpu, uint16_t start, int64_t limit) {
    cpu.pc = start;
    cpu.sp = 0xF6;  // as BASIC leaves it when SYS calls
    for (int64_t count = 0; count < limit; ++count) {
        const uint16_t before = cpu.pc;
        if (!step6502(cpu)) return false;
        if (cpu.pc == before) return true;
    }
    cpu.fault = "still running after " + std::to_string(limit) + " instructions";
    return false;
}
