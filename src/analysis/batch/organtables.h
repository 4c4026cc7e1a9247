#pragma once

// The organ model of a full scan: which finger sectors make up each organ and which organs make up each
// system, meridian, dosha, vertebra and tooth, for men and for women. The row order is part of the file
// contract (the lifestyle indices address organs by row).

#include <vector>

// Fingers by their numbers (fingernumbers.h).
struct FingerAndSector
{
    int finger = 0;
    int sector = 0; // zero-based position in that finger's sector list
};

struct NOrgan
{
    char name[103] = {};
    bool showInOrgans = true;
    double value = 0;
    double leftValue = 0;
    double rightValue = 0;
    double disbalance = 0;
    std::vector<FingerAndSector> fingersSectors;

    void addFingerSector(int finger, int sector);
};

// One group of organs: a system, meridian, dosha, vertebra or tooth.
struct NSystem
{
    char name[103] = {};
    double value = 0;
    double leftValue = 0;
    double rightValue = 0;
    double disbalance = 0;
    std::vector<int> organs; // rows of the organ table of the same sex; a row may occur twice

    void addOrgan(int organ);
    void addOrgans(const std::vector<int> &organs);
};

// Dental number of a tooth and the meridian and vertebra rows linked to it.
struct ToothInfo
{
    int index = 0;
    std::vector<int> meridians;
    std::vector<int> vertebrae;
};

void createOrgansAndSystems(std::vector<NOrgan> &organs, std::vector<NSystem> &systems,
                            std::vector<NSystem> &meridians, std::vector<NSystem> &doshas,
                            std::vector<NSystem> &vertebras, std::vector<NSystem> &teeth, bool female);

// The 32 rows of additional tooth information in tooth order, for the given sex.
std::vector<ToothInfo> createToothInfo(bool female);
