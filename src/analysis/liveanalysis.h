#pragma once

class AnalysisWorkspace;
struct CalcParams;

// Ellipse of a finger position: centre, semi-axes (pixels) and angle (radians).
struct LiveEllipse
{
    double cx = 185.0;
    double cy = 142.5;
    double axisA = 60.0;
    double axisB = 60.0;
    double theta = 4.71238898038469;
};

// What the device controller knows when an image arrives.
struct LiveAnalysisSettings
{
    int finger = 0; // FingerType::Type
    unsigned char noise = 255; // fixed noise level, 255 = threshold from the image's own spectrum
    bool autoPosition = true; // the ellipse comes from the image unless one is given
    LiveEllipse configuredEllipse; // used when autoPosition is off
    bool hasCaptureEllipse = false; // the capture delivered its own ellipse
    LiveEllipse captureEllipse;
    int eraseRadius = 120; // glow farther than this from the centre is cut off
    bool cleanOuter = false; // automatic or manual cleaning outside the outer contour
    double energyMultiplier = 1.0; // device calibration multiplier
};

// The live analysis of one captured 8-bit grey image (row-major, stride = width), in place: noise
// filter, cut-off circle, two contour passes around the glow centre and the finger ellipse, organ
// sectors, spectrum, statistics and energies. The record is reset for settings.finger and filled;
// the image becomes the processed picture. Returns false, leaving the image untouched and the
// record fresh, when the buffer cannot be an image (null, a size below 1, or more pixels than the
// analysis counts in 32 bits). The workspace only holds scratch buffers reused between calls.
bool runLiveAnalysis(unsigned char *image, int width, int height, const LiveAnalysisSettings &settings,
                     CalcParams &record, AnalysisWorkspace &workspace);
bool runLiveAnalysis(unsigned char *image, int width, int height, const LiveAnalysisSettings &settings,
                     CalcParams &record);
