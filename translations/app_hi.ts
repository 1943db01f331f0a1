<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>AboutLicencesSheet</name>
    <message>
        <source>Open-source licences</source>
        <translation>ओपन-सोर्स लाइसेंस</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>ऐप के बारे में</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>वर्ज़न %1</translation>
    </message>
    <message>
        <source>The app of %1.</source>
        <extracomment>%1 is the coaching's name or code.</extracomment>
        <translation>%1 का ऐप।</translation>
    </message>
    <message>
        <source>Your courses, lessons, tests, results, attendance and fees in one place. Your coaching decides what you see here.</source>
        <translation>आपके कोर्स, लेसन, टेस्ट, रिज़ल्ट, अटेंडेंस और फ़ीस एक जगह। यहाँ क्या दिखे, यह आपकी कोचिंग तय करती है।</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>नियम और शर्तें</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Open-source licences</source>
        <translation>ओपन-सोर्स लाइसेंस</translation>
    </message>
    <message>
        <source>© %1 Quorvel</source>
        <extracomment>%1 is the year.</extracomment>
        <translation>© %1 Quorvel</translation>
    </message>
</context>
<context>
    <name>AlbumScreen</name>
    <message>
        <source>Gallery</source>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>Nothing in this album yet.</source>
        <translation>इस एल्बम में अभी कुछ नहीं है।</translation>
    </message>
</context>
<context>
    <name>AnalysisSections</name>
    <message>
        <source>Where you stand</source>
        <translation>आप कहाँ हैं</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>रैंक</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>पर्सेंटाइल</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>सटीकता</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>लगा समय</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>टॉपिक</translation>
    </message>
    <message>
        <source>By difficulty</source>
        <translation>कठिनाई के अनुसार</translation>
    </message>
    <message>
        <source>Time per question</source>
        <translation>हर प्रश्न पर समय</translation>
    </message>
    <message>
        <source>Time per question is measured on tests you take from now on.</source>
        <translation>हर प्रश्न का समय अब से दिए गए टेस्ट में मापा जाएगा।</translation>
    </message>
    <message>
        <source>Took you longest</source>
        <translation>सबसे ज़्यादा समय लगा</translation>
    </message>
</context>
<context>
    <name>AssignmentCheck</name>
    <message>
        <source>Your teacher asked you to do it again</source>
        <translation>शिक्षक ने दोबारा करने को कहा</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>जाँचा गया</translation>
    </message>
    <message>
        <source>Teacher's comment</source>
        <translation>शिक्षक की टिप्पणी</translation>
    </message>
    <message>
        <source>Checked copy</source>
        <translation>जाँची हुई कॉपी</translation>
    </message>
</context>
<context>
    <name>AssignmentFileTile</name>
    <message>
        <source>Open %1</source>
        <translation>%1 खोलें</translation>
    </message>
</context>
<context>
    <name>AssignmentFormCard</name>
    <message>
        <source>Hand in again</source>
        <translation>फिर से जमा करें</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>The due time has passed: this will be marked late.</source>
        <translation>अंतिम समय निकल गया: यह देर से जमा माना जाएगा।</translation>
    </message>
    <message>
        <source>Add a photo of each page in order, or a PDF. Hold and drag to reorder.</source>
        <translation>हर पेज की फ़ोटो क्रम से जोड़ें, या PDF। क्रम बदलने के लिए दबाकर खींचें।</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>कैमरा</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>अपलोड हो रहा है</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>आपका उत्तर</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>AssignmentHeader</name>
    <message>
        <source>Files from your teacher</source>
        <translation>शिक्षक की फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>AssignmentMine</name>
    <message>
        <source>My work</source>
        <translation>मेरा काम</translation>
    </message>
    <message>
        <source>Hand in again</source>
        <translation>फिर से जमा करें</translation>
    </message>
</context>
<context>
    <name>AssignmentPageStrip</name>
    <message>
        <source>Page %1</source>
        <translation>पेज %1</translation>
    </message>
    <message>
        <source>Remove page %1</source>
        <translation>पेज %1 हटाएँ</translation>
    </message>
    <message>
        <source>Ctrl and the arrow keys move it</source>
        <translation>Ctrl और तीर वाली कुंजियों से इसे खिसकाएँ</translation>
    </message>
</context>
<context>
    <name>AssignmentRow</name>
    <message>
        <source>Late</source>
        <translation>देर से</translation>
    </message>
</context>
<context>
    <name>AssignmentScreen</name>
    <message>
        <source>Assignment</source>
        <translation>असाइनमेंट</translation>
    </message>
    <message>
        <source>Leave without handing in?</source>
        <translation>जमा किए बिना निकलें?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>What you wrote, added or recorded here has not been handed in and will be lost.</source>
        <translation>आपने यहाँ जो लिखा, जोड़ा या रिकॉर्ड किया है वह जमा नहीं हुआ है और खो जाएगा।</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>रुकें</translation>
    </message>
    <message>
        <source>The due time has passed.</source>
        <translation>अंतिम समय निकल गया।</translation>
    </message>
</context>
<context>
    <name>AssignmentSpeaking</name>
    <message>
        <source>Not sent</source>
        <translation>नहीं भेजी गई</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>फिर से भेजें</translation>
    </message>
    <message>
        <source>Send recording %1 again</source>
        <translation>रिकॉर्डिंग %1 फिर से भेजें</translation>
    </message>
    <message>
        <source>Delete recording %1</source>
        <translation>रिकॉर्डिंग %1 हटाएँ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>अभी शुरू करें</translation>
    </message>
    <message>
        <source>Record another</source>
        <translation>एक और रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Record answer</source>
        <translation>उत्तर रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>अपलोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>AssignmentThumbs</name>
    <message>
        <source>Open %1</source>
        <translation>%1 खोलें</translation>
    </message>
</context>
<context>
    <name>AssignmentsScreen</name>
    <message>
        <source>Assignments</source>
        <translation>असाइनमेंट</translation>
    </message>
    <message>
        <source>To do</source>
        <comment>assignments tab</comment>
        <translation>करना है</translation>
    </message>
    <message>
        <source>Submitted</source>
        <comment>assignments tab</comment>
        <translation>जमा किए</translation>
    </message>
    <message>
        <source>Checked</source>
        <comment>assignments tab</comment>
        <translation>जाँचे गए</translation>
    </message>
    <message>
        <source>Nothing to hand in right now.</source>
        <translation>अभी कुछ जमा नहीं करना है।</translation>
    </message>
    <message>
        <source>Nothing waiting for a check.</source>
        <translation>जाँच के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>No checked work yet.</source>
        <translation>अभी कोई जाँचा हुआ काम नहीं।</translation>
    </message>
</context>
<context>
    <name>AttemptBody</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>प्रश्न %1 / %2</translation>
    </message>
</context>
<context>
    <name>AttemptBottomBar</name>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>सभी प्रश्न</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
</context>
<context>
    <name>AttemptCountdown</name>
    <message>
        <source>Time left %1</source>
        <translation>बचा समय %1</translation>
    </message>
</context>
<context>
    <name>AttemptHeader</name>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Time is up, but the test could not be submitted: %1</source>
        <translation>समय पूरा हुआ, पर टेस्ट जमा नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>AttemptScreen</name>
    <message>
        <source>Your answers are saved. The timer keeps running.</source>
        <translation>आपके उत्तर सेव हैं। टाइमर चलता रहेगा।</translation>
    </message>
    <message>
        <source>1 answer could not be saved. If you leave now, it is lost. The timer keeps running.</source>
        <translation>1 उत्तर सेव नहीं हो सका। अभी छोड़ने पर वह खो जाएगा। टाइमर चलता रहेगा।</translation>
    </message>
    <message>
        <source>%1 answers could not be saved. If you leave now, they are lost. The timer keeps running.</source>
        <translation>%1 उत्तर सेव नहीं हो सके। अभी छोड़ने पर वे खो जाएँगे। टाइमर चलता रहेगा।</translation>
    </message>
    <message>
        <source>Leave the test?</source>
        <translation>टेस्ट छोड़ें?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Leave anyway</source>
        <translation>फिर भी छोड़ें</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>रुकें</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>AttemptTile</name>
    <message>
        <source>Result not out yet</source>
        <translation>रिज़ल्ट अभी नहीं आया</translation>
    </message>
</context>
<context>
    <name>AttendanceCalendar</name>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
</context>
<context>
    <name>AttendanceScreen</name>
    <message>
        <source>Attendance</source>
        <translation>हाज़िरी</translation>
    </message>
    <message>
        <source>No classes marked yet</source>
        <translation>अभी कोई क्लास दर्ज नहीं</translation>
    </message>
    <message>
        <source>Your attendance shows here once your teacher marks it.</source>
        <translation>टीचर के हाज़िरी लगाने पर यहाँ दिखेगी।</translation>
    </message>
    <message>
        <source>Recent classes</source>
        <translation>हाल की क्लास</translation>
    </message>
</context>
<context>
    <name>AttendanceSummaryCard</name>
    <message>
        <source>attended</source>
        <translation>हाज़िर</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>उपस्थित</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>देर से</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>अनुपस्थित</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>कुल क्लास</translation>
    </message>
</context>
<context>
    <name>BlankInputs</name>
    <message>
        <source>Blank %1</source>
        <translation>रिक्त स्थान %1</translation>
    </message>
</context>
<context>
    <name>BlockedStudentRow</name>
    <message>
        <source>Unblock</source>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>%1 को अनब्लॉक करें</translation>
    </message>
</context>
<context>
    <name>BlockedStudentsScreen</name>
    <message>
        <source>Blocked students</source>
        <translation>ब्लॉक किए छात्र</translation>
    </message>
    <message>
        <source>You have not blocked anyone.</source>
        <translation>आपने किसी को ब्लॉक नहीं किया है।</translation>
    </message>
    <message>
        <source>You don't see their comments or chats, and they don't see yours.</source>
        <translation>आपको उनके कमेंट या चैट नहीं दिखते, और उन्हें आपके नहीं।</translation>
    </message>
</context>
<context>
    <name>BrainBreakEnd</name>
    <message>
        <source>Nicely done</source>
        <translation>बहुत बढ़िया</translation>
    </message>
    <message>
        <source>New personal best!</source>
        <translation>नया व्यक्तिगत रिकॉर्ड!</translation>
    </message>
    <message>
        <source>Time's up!</source>
        <translation>समय पूरा!</translation>
    </message>
    <message>
        <source>Your mind is fresh again. Back to learning?</source>
        <translation>दिमाग़ फिर ताज़ा है। वापस पढ़ाई पर?</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>आपका स्कोर</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>सबसे अच्छा %1</translation>
    </message>
    <message>
        <source>This round could not be counted: </source>
        <translation>यह राउंड गिना नहीं जा सका: </translation>
    </message>
    <message>
        <source>Checking your round…</source>
        <translation>आपका राउंड जाँचा जा रहा है…</translation>
    </message>
    <message>
        <source>Your result could not be sent. Check your internet and try again.</source>
        <translation>नतीजा भेजा नहीं जा सका। इंटरनेट जाँचकर फिर कोशिश कीजिए।</translation>
    </message>
    <message>
        <source>Send again</source>
        <comment>a game's result</comment>
        <translation>फिर भेजें</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>फिर खेलें</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>leaving a game</comment>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>BrainBreakPlayScreen</name>
    <message>
        <source>Done</source>
        <comment>leaving a game</comment>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>BrainBreakScreen</name>
    <message>
        <source>Brain Break</source>
        <translation>ब्रेन ब्रेक</translation>
    </message>
    <message>
        <source>Your coaching has turned Brain Break off.</source>
        <translation>आपकी कोचिंग ने ब्रेन ब्रेक बंद किया है।</translation>
    </message>
    <message>
        <source>Train your mind, then relax it</source>
        <translation>दिमाग़ को तेज़ कीजिए, फिर आराम दीजिए</translation>
    </message>
    <message>
        <source>Practice scores stay yours — they never go on a leaderboard.</source>
        <translation>अभ्यास के स्कोर आपके ही रहते हैं — लीडरबोर्ड पर नहीं जाते।</translation>
    </message>
    <message>
        <source>Mind training</source>
        <translation>दिमाग़ की कसरत</translation>
    </message>
    <message>
        <source>Mind relax</source>
        <translation>दिमाग़ को आराम</translation>
    </message>
    <message>
        <source>Relax games are always open</source>
        <translation>आराम के खेल हमेशा खुले हैं</translation>
    </message>
</context>
<context>
    <name>BrainBreakSheet</name>
    <message>
        <source>Choose a level</source>
        <translation>स्तर चुनिए</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>आसान</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>कठिन</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>कार्ड</translation>
    </message>
    <message>
        <source>Icons and shapes</source>
        <translation>आइकन और आकृतियाँ</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>starting a game</comment>
        <translation>खेलें</translation>
    </message>
</context>
<context>
    <name>BrainBreakTile</name>
    <message>
        <source>Brain Break</source>
        <translation>ब्रेन ब्रेक</translation>
    </message>
    <message>
        <source>Quick games to train and relax your mind</source>
        <translation>दिमाग़ को तेज़ और शांत करने वाले छोटे खेल</translation>
    </message>
</context>
<context>
    <name>BreathingView</name>
    <message>
        <source>Breathe in</source>
        <translation>सांस लीजिए</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>सांस छोड़िए</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>रोकिए</translation>
    </message>
</context>
<context>
    <name>BubblePopView</name>
    <message>
        <source>Bubble %1</source>
        <translation>बुलबुला %1</translation>
    </message>
</context>
<context>
    <name>CertificateCard</name>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Copy verification link</source>
        <translation>सत्यापन लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Share verification link</source>
        <translation>सत्यापन लिंक शेयर करें</translation>
    </message>
    <message>
        <source>Grade: </source>
        <translation>ग्रेड: </translation>
    </message>
    <message>
        <source>Certificate no. </source>
        <translation>प्रमाण पत्र क्रमांक </translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF डाउनलोड करें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
</context>
<context>
    <name>CertificatePdfView</name>
    <message>
        <source>Page %1</source>
        <translation>पेज %1</translation>
    </message>
    <message>
        <source>This PDF can't be shown here. Download or share it to open it in another app.</source>
        <translation>यह PDF यहाँ नहीं दिख सकती। इसे किसी दूसरे ऐप में खोलने के लिए डाउनलोड या शेयर करें।</translation>
    </message>
</context>
<context>
    <name>CertificateViewerScreen</name>
    <message>
        <source>Certificate</source>
        <translation>प्रमाण पत्र</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF डाउनलोड करें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Printable certificate</source>
        <translation>छापने लायक प्रमाण पत्र</translation>
    </message>
    <message>
        <source>The PDF isn't ready yet, so the certificate opens as a printable page in your browser. Use Print → Save as PDF to keep it.</source>
        <translation>PDF अभी तैयार नहीं है, इसलिए प्रमाण पत्र आपके ब्राउज़र में छापने लायक पेज के रूप में खुलता है। इसे रखने के लिए प्रिंट → PDF के रूप में सेव करें चुनें।</translation>
    </message>
    <message>
        <source>Open printable certificate</source>
        <translation>छापने लायक प्रमाण पत्र खोलें</translation>
    </message>
    <message>
        <source>This certificate is no longer available.</source>
        <translation>यह प्रमाण पत्र अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>CertificatesScreen</name>
    <message>
        <source>My certificates</source>
        <translation>मेरे प्रमाण पत्र</translation>
    </message>
    <message>
        <source>No certificates yet</source>
        <translation>अभी कोई प्रमाण पत्र नहीं</translation>
    </message>
    <message>
        <source>When you complete a course, the certificate your coaching issues shows here.</source>
        <translation>कोर्स पूरा करने पर आपकी कोचिंग जो प्रमाण पत्र देगी, वह यहाँ दिखेगा।</translation>
    </message>
</context>
<context>
    <name>ChallengeCard</name>
    <message>
        <source>Play now</source>
        <translation>अभी खेलें</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
</context>
<context>
    <name>ChallengeDetailScreen</name>
    <message>
        <source>Win:</source>
        <translation>जीतें:</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>अभी खेलें</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>विजेता</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message>
        <source>Nobody has played yet</source>
        <translation>अभी तक किसी ने नहीं खेला</translation>
    </message>
    <message>
        <source>Be the first on the board in the next challenge.</source>
        <translation>अगले चैलेंज में बोर्ड पर सबसे पहले आइए।</translation>
    </message>
</context>
<context>
    <name>ChallengePlayBoard</name>
    <message>
        <source>Leave the challenge</source>
        <translation>चैलेंज छोड़ें</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation>बचे सेकंड: %1</translation>
    </message>
</context>
<context>
    <name>ChallengePlayDone</name>
    <message>
        <source>Challenge ended</source>
        <translation>चैलेंज ख़त्म</translation>
    </message>
    <message>
        <source>Challenge complete!</source>
        <translation>चैलेंज पूरा!</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>स्कोर</translation>
    </message>
    <message>
        <source>See leaderboard</source>
        <translation>लीडरबोर्ड देखें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>ChallengePlayMedia</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Pause the video</source>
        <translation>वीडियो रोकें</translation>
    </message>
    <message>
        <source>Play the video again</source>
        <translation>वीडियो फिर से चलाएँ</translation>
    </message>
</context>
<context>
    <name>ChallengePlayReady</name>
    <message>
        <source>Get ready!</source>
        <translation>तैयार हो जाइए!</translation>
    </message>
    <message>
        <source>Don't leave the app — leaving ends your challenge.</source>
        <translation>ऐप न छोड़ें — छोड़ने पर आपका चैलेंज ख़त्म हो जाएगा।</translation>
    </message>
</context>
<context>
    <name>ChallengePlayScorePill</name>
    <message>
        <source>Score %1</source>
        <translation>स्कोर %1</translation>
    </message>
</context>
<context>
    <name>ChallengeScreen</name>
    <message>
        <source>Challenge</source>
        <translation>चैलेंज</translation>
    </message>
    <message>
        <source>Leave and end the challenge?</source>
        <translation>छोड़कर चैलेंज ख़त्म करें?</translation>
    </message>
    <message>
        <source>Leave and end</source>
        <translation>छोड़ें और ख़त्म करें</translation>
    </message>
    <message>
        <source>You can't come back to it. Your answers so far count; the rest are wrong.</source>
        <translation>आप इसमें वापस नहीं आ सकेंगे। अब तक के जवाब गिने जाएँगे; बाक़ी ग़लत माने जाएँगे।</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>खेलते रहें</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Checking your round…</source>
        <translation>आपका राउंड जाँचा जा रहा है…</translation>
    </message>
</context>
<context>
    <name>ChallengeTile</name>
    <message>
        <source>Play now</source>
        <translation>अभी खेलें</translation>
    </message>
</context>
<context>
    <name>ChallengesScreen</name>
    <message>
        <source>Challenges</source>
        <translation>चैलेंज</translation>
    </message>
    <message>
        <source>No challenge yet</source>
        <translation>अभी कोई चैलेंज नहीं</translation>
    </message>
    <message>
        <source>When your coaching starts one for your course, it shows here.</source>
        <translation>जब आपकी कोचिंग आपके कोर्स के लिए चैलेंज शुरू करेगी, वह यहाँ दिखेगा।</translation>
    </message>
</context>
<context>
    <name>ChatCannotPost</name>
    <message>
        <source>Send a new request</source>
        <translation>नया अनुरोध भेजें</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Attach</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>कैमरा</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>ChatFileChip</name>
    <message>
        <source>Something went wrong.</source>
        <translation>कुछ गड़बड़ हुई।</translation>
    </message>
</context>
<context>
    <name>ChatFileStrip</name>
    <message>
        <source>Remove attachment</source>
        <translation>अटैचमेंट हटाएँ</translation>
    </message>
</context>
<context>
    <name>ChatInfoHead</name>
    <message>
        <source>Only admins can send messages</source>
        <translation>सिर्फ़ एडमिन संदेश भेज सकते हैं</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>आवाज़ चालू करें</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>आवाज़ बंद करें</translation>
    </message>
</context>
<context>
    <name>ChatInfoMediaCard</name>
    <message>
        <source>Media and documents</source>
        <translation>मीडिया और दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>ChatInfoMemberSearch</name>
    <message>
        <source>Search members</source>
        <translation>सदस्य खोजें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>No one found with this name.</source>
        <translation>इस नाम से कोई नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>ChatInfoMembers</name>
    <message>
        <source>Search members</source>
        <translation>सदस्य खोजें</translation>
    </message>
    <message>
        <source>Only you and the people whose messages are loaded are listed here.</source>
        <translation>यहाँ सिर्फ़ आप और वे लोग दिख रहे हैं जिनके मैसेज लोड हुए हैं।</translation>
    </message>
</context>
<context>
    <name>ChatInfoNotifications</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>म्यूट</translation>
    </message>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
</context>
<context>
    <name>ChatInfoPersonRow</name>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>एडमिन</translation>
    </message>
</context>
<context>
    <name>ChatInfoScreen</name>
    <message>
        <source>Group info</source>
        <translation>ग्रुप की जानकारी</translation>
    </message>
    <message>
        <source>Contact info</source>
        <translation>संपर्क की जानकारी</translation>
    </message>
    <message>
        <source>Wants to chat about</source>
        <translation>इस बारे में चैट करना चाहते हैं</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>सदस्य</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>मीडिया</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>ChatMediaScreen</name>
    <message>
        <source>Media and documents</source>
        <translation>मीडिया और दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>ChatMediaView</name>
    <message>
        <source>Something went wrong.</source>
        <translation>कुछ गड़बड़ हुई।</translation>
    </message>
    <message>
        <source>No photos or documents yet.</source>
        <translation>अभी कोई फ़ोटो या दस्तावेज़ नहीं।</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Photo %1 of %2</source>
        <translation>%2 में से फ़ोटो %1</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>ChatPinnedBar</name>
    <message>
        <source>Pinned message: %1</source>
        <translation>पिन किया गया संदेश: %1</translation>
    </message>
</context>
<context>
    <name>ChatReplyStrip</name>
    <message>
        <source>Cancel reply</source>
        <translation>जवाब रद्द करें</translation>
    </message>
</context>
<context>
    <name>ChatRequestCard</name>
    <message>
        <source>Wants to chat about</source>
        <translation>इस बारे में चैट करना चाहते हैं</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
</context>
<context>
    <name>ChatRequestPanel</name>
    <message>
        <source>Decline</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
</context>
<context>
    <name>ChatRoomBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Doubts</source>
        <translation>डाउट</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
</context>
<context>
    <name>ChatRoomList</name>
    <message>
        <source>Newest messages</source>
        <translation>नए संदेश</translation>
    </message>
</context>
<context>
    <name>ChatRulesScreen</name>
    <message>
        <source>Before you chat</source>
        <translation>चैट से पहले</translation>
    </message>
    <message>
        <source>Chat is for your studies. Please read and agree to these rules.</source>
        <translation>चैट आपकी पढ़ाई के लिए है। कृपया ये नियम पढ़ें और स्वीकार करें।</translation>
    </message>
    <message>
        <source>Every message, photo and file is recorded. Your coaching's staff read your doubts and groups. A chat with a classmate stays between you two — staff see only who you chat with. They can read it only if one of you reports it, or if the coaching asks for it (it opens after an hour, and every request is recorded).</source>
        <translation>हर संदेश, फ़ोटो और फ़ाइल रिकॉर्ड होती है। आपकी कोचिंग का स्टाफ़ आपके डाउट और ग्रुप पढ़ता है। सहपाठी से चैट आप दोनों के बीच रहती है — स्टाफ़ सिर्फ़ देखता है कि आप किससे बात करते हैं। वे इसे तभी पढ़ सकते हैं जब आप में से कोई रिपोर्ट करे, या कोचिंग इसे माँगे (यह एक घंटे बाद खुलती है, और हर माँग रिकॉर्ड होती है)।</translation>
    </message>
    <message>
        <source>Use chat for study only. Be polite and respectful.</source>
        <translation>चैट सिर्फ़ पढ़ाई के लिए इस्तेमाल करें। विनम्र और सम्मानजनक रहें।</translation>
    </message>
    <message>
        <source>Do not share phone numbers, addresses or links — they are hidden from other students.</source>
        <translation>फ़ोन नंबर, पता या लिंक साझा न करें — ये दूसरे छात्रों से छिपा दिए जाते हैं।</translation>
    </message>
    <message>
        <source>If anyone bothers you, report or block them. Your coaching will look into it.</source>
        <translation>अगर कोई परेशान करे तो रिपोर्ट या ब्लॉक करें। आपकी कोचिंग इसे देखेगी।</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>मैं सहमत हूँ</translation>
    </message>
</context>
<context>
    <name>ChatSearchBar</name>
    <message>
        <source>Close search</source>
        <translation>खोज बंद करें</translation>
    </message>
    <message>
        <source>Search messages</source>
        <translation>संदेश खोजें</translation>
    </message>
</context>
<context>
    <name>ChatUnavailableScreen</name>
    <message>
        <source>Chat comes with your course</source>
        <translation>चैट आपके कोर्स के साथ आती है</translation>
    </message>
    <message>
        <source>Your coaching turns on chat for some courses. When you join one, chat opens here.</source>
        <translation>आपकी कोचिंग कुछ कोर्स के साथ चैट चालू करती है। ऐसे किसी कोर्स से जुड़ते ही चैट यहाँ खुल जाएगी।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>ChatsButton</name>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>ChatsList</name>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>नई चैट</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>चैट खोजें</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>अनपढ़े</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>ग्रुप</translation>
    </message>
    <message>
        <source>Doubts</source>
        <translation>डाउट</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>अभी कोई चैट नहीं</translation>
    </message>
    <message>
        <source>Ask your doubts above, or start a chat with a classmate.</source>
        <translation>ऊपर अपने डाउट पूछें, या किसी सहपाठी से चैट शुरू करें।</translation>
    </message>
    <message>
        <source>No chats match your search.</source>
        <translation>आपकी खोज से कोई चैट नहीं मिली।</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>अभी यहाँ कुछ नहीं।</translation>
    </message>
</context>
<context>
    <name>CheckoutSheet</name>
    <message>
        <source>Checkout</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>You already have this course.</source>
        <translation>यह कोर्स पहले से आपके पास है।</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Coupon code</source>
        <translation>कूपन कोड</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लगाएँ</translation>
    </message>
    <message>
        <source>Use friend's code</source>
        <translation>दोस्त का कोड लगाएँ</translation>
    </message>
    <message>
        <source>Read in full</source>
        <translation>पूरा पढ़ें</translation>
    </message>
    <message>
        <source>I have read and accept the Terms &amp; Conditions and Refund Policy</source>
        <translation>मैंने नियम एवं शर्तें और रिफ़ंड नीति पढ़ ली है और स्वीकार करता/करती हूँ</translation>
    </message>
    <message>
        <source>Required by the coaching</source>
        <translation>कोचिंग द्वारा ज़रूरी</translation>
    </message>
    <message>
        <source>I agree to calls, SMS and WhatsApp messages about courses</source>
        <translation>मैं कोर्स के बारे में कॉल, SMS और WhatsApp मैसेज के लिए सहमत हूँ</translation>
    </message>
    <message>
        <source>Secure payment by Razorpay — UPI, cards, net banking</source>
        <translation>Razorpay से सुरक्षित भुगतान — UPI, कार्ड, नेट बैंकिंग</translation>
    </message>
</context>
<context>
    <name>ChoiceOptions</name>
    <message>
        <source>Option %1</source>
        <translation>विकल्प %1</translation>
    </message>
</context>
<context>
    <name>CoachingPicker</name>
    <message>
        <source>Coachings</source>
        <translation>कोचिंग</translation>
    </message>
    <message>
        <source>Add another coaching</source>
        <translation>दूसरी कोचिंग जोड़ें</translation>
    </message>
    <message>
        <source>Studying at another centre too?</source>
        <translation>किसी और कोचिंग में भी पढ़ते हैं?</translation>
    </message>
</context>
<context>
    <name>CoachingStep</name>
    <message>
        <source>Sign in to your coaching</source>
        <translation>अपनी कोचिंग में साइन इन करें</translation>
    </message>
    <message>
        <source>Enter the code your coaching gave you. It is also the last part of the link they sent: …/learn/CODE.</source>
        <translation>अपनी कोचिंग का दिया हुआ कोड डालें। यह उनके भेजे लिंक का आख़िरी हिस्सा भी है: …/learn/CODE।</translation>
    </message>
    <message>
        <source>Coaching code</source>
        <translation>कोचिंग कोड</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे बढ़ें</translation>
    </message>
</context>
<context>
    <name>CodeStep</name>
    <message>
        <source>Enter the code</source>
        <translation>कोड डालें</translation>
    </message>
    <message>
        <source>We sent a 6-digit code on WhatsApp to %1. It works for 10 minutes.</source>
        <translation>%1 पर WhatsApp से 6 अंकों का कोड भेजा गया है। यह 10 मिनट तक चलेगा।</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन करें</translation>
    </message>
    <message>
        <source>Change number</source>
        <translation>नंबर बदलें</translation>
    </message>
    <message>
        <source>No code? Check that this number is registered with your coaching.</source>
        <translation>कोड नहीं आया? देखें कि यह नंबर आपकी कोचिंग में दर्ज है।</translation>
    </message>
</context>
<context>
    <name>CommentByline</name>
    <message>
        <source>Tutor</source>
        <translation>टीचर</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
</context>
<context>
    <name>CommentReplyBox</name>
    <message>
        <source>edited</source>
        <translation>बदला गया</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>CommentSafetyActions</name>
    <message>
        <source>Block %1?</source>
        <translation>%1 को ब्लॉक करें?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>You won't see each other's comments, chats or chat requests. Undo it in Me → Blocked students.</source>
        <translation>आप एक-दूसरे के कमेंट, चैट या चैट रिक्वेस्ट नहीं देखेंगे। मैं → ब्लॉक किए छात्र में वापस ले सकते हैं।</translation>
    </message>
</context>
<context>
    <name>CommentSafetyMenu</name>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 को ब्लॉक करें</translation>
    </message>
</context>
<context>
    <name>CommentSheet</name>
    <message>
        <source>Edit comment</source>
        <translation>कमेंट बदलें</translation>
    </message>
    <message>
        <source>Reply in your thread</source>
        <translation>अपने कमेंट में जवाब लिखें</translation>
    </message>
    <message>
        <source>Add a comment</source>
        <translation>कमेंट लिखें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>%1 में</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Add a comment…</source>
        <translation>कमेंट लिखें…</translation>
    </message>
    <message>
        <source>Your tutor and classmates can see comments.</source>
        <translation>कमेंट आपके टीचर और साथी छात्र देख सकते हैं।</translation>
    </message>
    <message>
        <source>Also post on YouTube</source>
        <translation>YouTube पर भी पोस्ट करें</translation>
    </message>
    <message>
        <source>Public, under your Google account name</source>
        <translation>सबके लिए, आपके Google अकाउंट के नाम से</translation>
    </message>
</context>
<context>
    <name>CommentThread</name>
    <message>
        <source>New reply</source>
        <translation>नया जवाब</translation>
    </message>
    <message>
        <source>Hidden by your tutor</source>
        <translation>टीचर ने छिपाया है</translation>
    </message>
    <message>
        <source>Also on YouTube</source>
        <translation>YouTube पर भी</translation>
    </message>
    <message>
        <source>Comments are off on YouTube</source>
        <translation>YouTube पर कमेंट बंद हैं</translation>
    </message>
    <message>
        <source>Not on YouTube — connect again</source>
        <translation>YouTube पर नहीं गया — फिर से जोड़ें</translation>
    </message>
    <message>
        <source>Not posted on YouTube</source>
        <translation>YouTube पर पोस्ट नहीं हुआ</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>बदला गया</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>जवाब दें</translation>
    </message>
</context>
<context>
    <name>CompleteProfileCard</name>
    <message>
        <source>Complete your profile</source>
        <translation>अपनी प्रोफ़ाइल पूरी करें</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ConsentCard</name>
    <message>
        <source>Withdraw your consent?</source>
        <translation>अपनी सहमति वापस लें?</translation>
    </message>
    <message>
        <source>Withdraw consent</source>
        <translation>सहमति वापस लें</translation>
    </message>
    <message>
        <source>Your coaching will not use your name, photo or result in new posts from now on. Posts already published may stay. You can allow it again later.</source>
        <translation>अब से आपकी कोचिंग नई पोस्ट में आपका नाम, फ़ोटो या परिणाम उपयोग नहीं करेगी। पहले से प्रकाशित पोस्ट बनी रह सकती हैं। आप बाद में फिर अनुमति दे सकते हैं।</translation>
    </message>
    <message>
        <source>Your coaching will see that you took it back. You can agree again later.</source>
        <translation>आपकी कोचिंग देखेगी कि आपने सहमति वापस ली। आप बाद में फिर सहमत हो सकते हैं।</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>ज़रूरी</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <source>Read in full</source>
        <translation>पूरा पढ़ें</translation>
    </message>
    <message>
        <source>You agreed</source>
        <translation>आप सहमत हैं</translation>
    </message>
    <message>
        <source>You did not agree</source>
        <translation>आप सहमत नहीं हैं</translation>
    </message>
    <message>
        <source>You withdrew</source>
        <translation>आपने वापस ली</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>This consent is required. You can use the app again once you agree.</source>
        <translation>यह सहमति ज़रूरी है। सहमत होने के बाद ही आप ऐप फिर से चला पाएँगे।</translation>
    </message>
    <message>
        <source>I don't agree</source>
        <translation>मैं सहमत नहीं हूँ</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>मैं सहमत हूँ</translation>
    </message>
</context>
<context>
    <name>ConsentGate</name>
    <message>
        <source>Updated terms</source>
        <translation>अपडेट किए गए नियम</translation>
    </message>
    <message>
        <source>Please read and answer</source>
        <translation>कृपया पढ़ें और जवाब दें</translation>
    </message>
    <message>
        <source>Your coaching has updated its Terms &amp; Conditions. Please read them and accept to carry on.</source>
        <translation>आपकी कोचिंग ने अपने नियम एवं शर्तें अपडेट की हैं। आगे बढ़ने के लिए कृपया इन्हें पढ़कर स्वीकार करें।</translation>
    </message>
    <message>
        <source>Your coaching needs your consent before you continue.</source>
        <translation>आगे बढ़ने से पहले आपकी कोचिंग को आपकी सहमति चाहिए।</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
</context>
<context>
    <name>ConsentsScreen</name>
    <message>
        <source>Consents</source>
        <translation>सहमतियाँ</translation>
    </message>
    <message>
        <source>Nothing to answer</source>
        <translation>जवाब देने को कुछ नहीं</translation>
    </message>
    <message>
        <source>When your coaching asks for your consent, it shows here.</source>
        <translation>जब आपकी कोचिंग आपकी सहमति माँगेगी, वह यहाँ दिखेगी।</translation>
    </message>
    <message>
        <source>What your coaching has asked you to agree to.</source>
        <translation>आपकी कोचिंग ने आपसे किन बातों पर सहमति माँगी है।</translation>
    </message>
</context>
<context>
    <name>CountryButton</name>
    <message>
        <source>Country code</source>
        <translation>कंट्री कोड</translation>
    </message>
</context>
<context>
    <name>CountryList</name>
    <message>
        <source>Country code</source>
        <translation>कंट्री कोड</translation>
    </message>
    <message>
        <source>Search a country or code</source>
        <translation>देश या कोड खोजें</translation>
    </message>
</context>
<context>
    <name>CouponCard</name>
    <message>
        <source>Copy code</source>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message>
        <source>New students only</source>
        <translation>सिर्फ़ नए छात्र</translation>
    </message>
    <message>
        <source>Show this code at the coaching when you enrol.</source>
        <translation>दाखिले के समय यह कोड कोचिंग में दिखाएँ।</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>वेबसाइट खोलें</translation>
    </message>
</context>
<context>
    <name>CouponsScreen</name>
    <message>
        <source>Coupons</source>
        <translation>कूपन</translation>
    </message>
    <message>
        <source>No coupons right now</source>
        <translation>अभी कोई कूपन नहीं</translation>
    </message>
    <message>
        <source>Coupons from your coaching, prizes you win and Refer &amp; earn rewards land here.</source>
        <translation>कोचिंग के कूपन, जीते हुए इनाम और रेफ़र करें और कमाएँ के इनाम यहाँ आते हैं।</translation>
    </message>
    <message>
        <source>Used &amp; expired</source>
        <translation>इस्तेमाल हुए और ख़त्म</translation>
    </message>
</context>
<context>
    <name>CourseCertificateCard</name>
    <message>
        <source>🎓 Certificate</source>
        <translation>🎓 प्रमाण पत्र</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
</context>
<context>
    <name>CourseCornerCards</name>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>No timetable yet.</source>
        <translation>अभी कोई टाइमटेबल नहीं।</translation>
    </message>
</context>
<context>
    <name>CourseHeader</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>देखा</translation>
    </message>
</context>
<context>
    <name>CourseNotesScreen</name>
    <message>
        <source>Course notes</source>
        <translation>कोर्स नोट्स</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>अभी कोई नोट्स नहीं</translation>
    </message>
</context>
<context>
    <name>CourseScreen</name>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Yet to start</source>
        <translation>शुरू नहीं किया</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>जारी है</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message>
        <source>No material in this course yet.</source>
        <translation>इस कोर्स में अभी कोई सामग्री नहीं है।</translation>
    </message>
    <message>
        <source>New notes and videos appear here as your coaching adds them.</source>
        <translation>कोचिंग के जोड़ने पर नए नोट्स और वीडियो यहाँ दिखेंगे।</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>All material</source>
        <translation>सारी सामग्री</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>अभी यहाँ कुछ नहीं।</translation>
    </message>
    <message>
        <source>More in this course</source>
        <translation>इस कोर्स में और</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
</context>
<context>
    <name>CourseTestsScreen</name>
    <message>
        <source>Online test series</source>
        <translation>ऑनलाइन टेस्ट सीरीज़</translation>
    </message>
    <message>
        <source>Other tests</source>
        <translation>अन्य टेस्ट</translation>
    </message>
    <message>
        <source>No tests for this course yet.</source>
        <translation>इस कोर्स के लिए अभी कोई टेस्ट नहीं।</translation>
    </message>
</context>
<context>
    <name>CourseTimetableScreen</name>
    <message>
        <source>Course timetable</source>
        <translation>कोर्स टाइमटेबल</translation>
    </message>
    <message>
        <source>The coaching has not added this course’s timetable yet.</source>
        <translation>कोचिंग ने अभी इस कोर्स का टाइमटेबल नहीं डाला है।</translation>
    </message>
    <message>
        <source>Nothing planned for this day.</source>
        <translation>इस दिन कुछ प्लान नहीं है।</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>पढ़ाया गया</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>किताब</translation>
    </message>
    <message>
        <source>In the app</source>
        <translation>ऐप में</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Open the test</source>
        <translation>टेस्ट खोलें</translation>
    </message>
</context>
<context>
    <name>CoursesSection</name>
    <message>
        <source>My courses</source>
        <translation>मेरे कोर्स</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source>You are not in any course yet.</source>
        <translation>अभी आप किसी कोर्स में नहीं हैं।</translation>
    </message>
</context>
<context>
    <name>CoursesTab</name>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Your learning</source>
        <translation>आपकी पढ़ाई</translation>
    </message>
    <message>
        <source>Search your courses</source>
        <translation>अपने कोर्स खोजें</translation>
    </message>
    <message>
        <source>You are not in any course yet.</source>
        <translation>अभी आप किसी कोर्स में नहीं हैं।</translation>
    </message>
    <message>
        <source>Your coaching will add you to a course.</source>
        <translation>आपकी कोचिंग आपको किसी कोर्स में जोड़ेगी।</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
</context>
<context>
    <name>DayGroup</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>बाकी</translation>
    </message>
</context>
<context>
    <name>DeskChats</name>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
    <message>
        <source>Chats</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>DeskContinue</name>
    <message>
        <source>Continue where you left off</source>
        <translation>जहाँ छोड़ा था, वहीं से</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source>%1% watched</source>
        <translation>%1% देखा</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1% पूरा</translation>
    </message>
</context>
<context>
    <name>DeskCourseBody</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>अभी यहाँ कुछ नहीं।</translation>
    </message>
</context>
<context>
    <name>DeskCourseHeader</name>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Watched</source>
        <translation>देखा</translation>
    </message>
</context>
<context>
    <name>DeskCourseRow</name>
    <message>
        <source>%1% complete</source>
        <translation>%1% पूरा</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Continue %1</source>
        <translation>%1 में आगे बढ़ें</translation>
    </message>
</context>
<context>
    <name>DeskCourses</name>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Search your courses</source>
        <translation>अपने कोर्स खोजें</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>You are not in any course yet.</source>
        <translation>अभी आप किसी कोर्स में नहीं हैं।</translation>
    </message>
    <message>
        <source>Your coaching will add you to a course.</source>
        <translation>आपकी कोचिंग आपको किसी कोर्स में जोड़ेगी।</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>आख़िरी बार खोला</translation>
    </message>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
</context>
<context>
    <name>DeskExam</name>
    <message>
        <source>Exam countdown</source>
        <translation>परीक्षा काउंटडाउन</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>आपने जोड़ी</translation>
    </message>
    <message>
        <source>Manage my exams</source>
        <translation>मेरी परीक्षाएँ संभालें</translation>
    </message>
</context>
<context>
    <name>DeskLiveRow</name>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Join class</source>
        <translation>क्लास से जुड़ें</translation>
    </message>
</context>
<context>
    <name>DeskMyCourses</name>
    <message>
        <source>My courses</source>
        <translation>मेरे कोर्स</translation>
    </message>
    <message>
        <source>All courses</source>
        <translation>सभी कोर्स</translation>
    </message>
</context>
<context>
    <name>DeskNewsCard</name>
    <message>
        <source>News</source>
        <translation>समाचार</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
</context>
<context>
    <name>DeskPageReader</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>ज़ूम %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>खंड %1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>DeskPlan</name>
    <message>
        <source>Today’s plan</source>
        <translation>आज का प्लान</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>टाइमटेबल</translation>
    </message>
</context>
<context>
    <name>DeskSidebar</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
    <message>
        <source>Your courses</source>
        <translation>आपके कोर्स</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>छोटा करें</translation>
    </message>
</context>
<context>
    <name>DeskSubTopic</name>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>DeskSubjectPanes</name>
    <message>
        <source>Units</source>
        <translation>यूनिट</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>टॉपिक</translation>
    </message>
    <message>
        <source>Sub-topics</source>
        <translation>सब-टॉपिक</translation>
    </message>
</context>
<context>
    <name>DeskTodo</name>
    <message>
        <source>To do</source>
        <translation>करने के लिए</translation>
    </message>
</context>
<context>
    <name>DeskTodoRow</name>
    <message>
        <source>%1 overdue</source>
        <translation>%1 बकाया</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <translation>%2 को %1 देय</translation>
    </message>
    <message>
        <source>Your answers are saved — carry on</source>
        <translation>आपके उत्तर सेव हैं — आगे बढ़ें</translation>
    </message>
    <message>
        <source>Closes %1</source>
        <translation>%1 तक</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 प्रश्न</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 प्रश्न</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
</context>
<context>
    <name>DeskTopBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>last used </source>
        <translation>आख़िरी इस्तेमाल </translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
</context>
<context>
    <name>DownloadActionsSheet</name>
    <message>
        <source>Delete "%1" from this device?</source>
        <translation>"%1" इस डिवाइस से हटाएँ?</translation>
    </message>
    <message>
        <source>Delete download</source>
        <translation>डाउनलोड हटाएँ</translation>
    </message>
    <message>
        <source>Watch offline</source>
        <translation>ऑफ़लाइन देखें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>DownloadRow</name>
    <message>
        <source>Delete download</source>
        <translation>डाउनलोड हटाएँ</translation>
    </message>
</context>
<context>
    <name>DownloadsScreen</name>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>No downloads yet. A video your coaching lets you keep shows a Download button.</source>
        <translation>अभी कोई डाउनलोड नहीं। जिस वीडियो को आपकी कोचिंग रखने देती है, उस पर डाउनलोड बटन दिखता है।</translation>
    </message>
</context>
<context>
    <name>EditProfileScreen</name>
    <message>
        <source>Edit profile</source>
        <translation>प्रोफ़ाइल बदलें</translation>
    </message>
    <message>
        <source>Your coaching needs these details. Every field is required.</source>
        <translation>आपकी कोचिंग को ये जानकारी चाहिए। हर फ़ील्ड ज़रूरी है।</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>पूरा नाम</translation>
    </message>
    <message>
        <source>A new name changes after your coaching approves it.</source>
        <translation>नया नाम आपकी कोचिंग की मंज़ूरी के बाद बदलेगा।</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>You sign in with this number, so it cannot be changed here. Ask your coaching.</source>
        <translation>इसी नंबर से आप साइन इन करते हैं, इसलिए यहाँ नहीं बदल सकता। अपनी कोचिंग से कहें।</translation>
    </message>
    <message>
        <source>Father's name</source>
        <translation>पिता का नाम</translation>
    </message>
    <message>
        <source>Father's mobile number</source>
        <translation>पिता का मोबाइल नंबर</translation>
    </message>
    <message>
        <source>10 digits, or with the country code</source>
        <translation>10 अंक, या कंट्री कोड के साथ</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>ईमेल पता</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>प्रोफ़ाइल सेव करें</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>No connection</source>
        <translation>इंटरनेट नहीं है</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Open downloads</source>
        <translation>डाउनलोड खोलें</translation>
    </message>
</context>
<context>
    <name>ExamCountdownCard</name>
    <message>
        <source>days</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Exam countdown</source>
        <translation>परीक्षा काउंटडाउन</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>आपने जोड़ी</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>लिंक खोलें</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 और</translation>
    </message>
</context>
<context>
    <name>ExamFormSheet</name>
    <message>
        <source>Edit exam</source>
        <translation>परीक्षा बदलें</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>परीक्षा जोड़ें</translation>
    </message>
    <message>
        <source>Exam name</source>
        <translation>परीक्षा का नाम</translation>
    </message>
    <message>
        <source>Pick the date</source>
        <translation>तारीख़ चुनें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>ExamMenuButton</name>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>ExamTile</name>
    <message>
        <source>Added by you</source>
        <translation>आपने जोड़ी</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>लिंक खोलें</translation>
    </message>
</context>
<context>
    <name>ExamsSheet</name>
    <message>
        <source>Exam countdown</source>
        <translation>परीक्षा काउंटडाउन</translation>
    </message>
    <message>
        <source>Manage my exams</source>
        <translation>मेरी परीक्षाएँ संभालें</translation>
    </message>
</context>
<context>
    <name>FeeStrip</name>
    <message>
        <source>%1 overdue</source>
        <translation>%1 बकाया</translation>
    </message>
    <message>
        <source>%1 due on %2</source>
        <translation>%2 को %1 देय</translation>
    </message>
</context>
<context>
    <name>FeesPaymentTile</name>
    <message>
        <source>Download receipt (PDF)</source>
        <translation>रसीद डाउनलोड करें (PDF)</translation>
    </message>
</context>
<context>
    <name>FeesScreen</name>
    <message>
        <source>Fees &amp; receipts</source>
        <translation>फ़ीस और रसीदें</translation>
    </message>
    <message>
        <source>No fee account yet</source>
        <translation>अभी कोई फ़ीस खाता नहीं</translation>
    </message>
    <message>
        <source>Fees, instalments and receipts show here.</source>
        <translation>फ़ीस, किश्तें और रसीदें यहाँ दिखेंगी।</translation>
    </message>
    <message>
        <source>Instalments</source>
        <translation>किश्तें</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>भुगतान</translation>
    </message>
</context>
<context>
    <name>FlipCard</name>
    <message>
        <source>Card %1: %2</source>
        <translation>कार्ड %1: %2</translation>
    </message>
    <message>
        <source>Card %1, face up</source>
        <translation>कार्ड %1, सीधा</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>कार्ड %1, उल्टा</translation>
    </message>
</context>
<context>
    <name>FocusCard</name>
    <message>
        <source>Pick up where you left</source>
        <translation>जहाँ छोड़ा था</translation>
    </message>
    <message>
        <source>Closing soon</source>
        <translation>जल्द बंद होगा</translation>
    </message>
    <message>
        <source>Your answers are saved — carry on</source>
        <translation>आपके उत्तर सेव हैं — आगे बढ़ें</translation>
    </message>
    <message>
        <source>Closes %1</source>
        <translation>%1 तक</translation>
    </message>
</context>
<context>
    <name>FriendCodeCard</name>
    <message>
        <source>Have a friend's code?</source>
        <translation>दोस्त का कोड है?</translation>
    </message>
    <message>
        <source>Friend's referral code</source>
        <translation>दोस्त का रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लगाएँ</translation>
    </message>
</context>
<context>
    <name>GalleryHomeSection</name>
    <message>
        <source>Our achievements</source>
        <translation>हमारी उपलब्धियाँ</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
</context>
<context>
    <name>GalleryItemTile</name>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
</context>
<context>
    <name>GalleryScreen</name>
    <message>
        <source>Gallery</source>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>No albums yet</source>
        <translation>अभी कोई एल्बम नहीं</translation>
    </message>
    <message>
        <source>Photos and videos of your coaching's achievements will show here.</source>
        <translation>आपकी कोचिंग की उपलब्धियों की फ़ोटो और वीडियो यहाँ दिखेंगे।</translation>
    </message>
</context>
<context>
    <name>GameMuteButton</name>
    <message>
        <source>Sound</source>
        <translation>आवाज़</translation>
    </message>
</context>
<context>
    <name>GamePlayer</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>स्कोर %1</translation>
    </message>
    <message>
        <source>No score — just breathe and enjoy.</source>
        <translation>कोई स्कोर नहीं — बस आराम कीजिए।</translation>
    </message>
</context>
<context>
    <name>GameUnusable</name>
    <message>
        <source>This game could not be loaded.</source>
        <translation>यह खेल लोड नहीं हो सका।</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>GuardianFields</name>
    <message>
        <source>I am under 18</source>
        <translation>मेरी आयु 18 वर्ष से कम है</translation>
    </message>
    <message>
        <source>Your parent or guardian must agree. Give their name and phone number.</source>
        <translation>आपके माता-पिता या अभिभावक की सहमति ज़रूरी है। उनका नाम और फ़ोन नंबर दें।</translation>
    </message>
    <message>
        <source>Parent / guardian name</source>
        <translation>माता-पिता / अभिभावक का नाम</translation>
    </message>
    <message>
        <source>Parent / guardian phone</source>
        <translation>माता-पिता / अभिभावक का फ़ोन</translation>
    </message>
    <message>
        <source>Code sent to their WhatsApp</source>
        <translation>उनके WhatsApp पर भेजा गया कोड</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>फिर से भेजें</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message>
        <source>Code sent to your parent’s WhatsApp.</source>
        <translation>कोड आपके अभिभावक के WhatsApp पर भेज दिया गया।</translation>
    </message>
    <message>
        <source>My parent or guardian has read these terms and agrees to them</source>
        <translation>मेरे माता-पिता या अभिभावक ने ये नियम पढ़ लिए हैं और वे सहमत हैं</translation>
    </message>
</context>
<context>
    <name>HlsPlayer</name>
    <message>
        <source>A sample lecture — in the app, the coaching's video plays here.</source>
        <translation>यह नमूना लेक्चर है — ऐप में कोचिंग का वीडियो यहाँ चलेगा।</translation>
    </message>
    <message>
        <source>The video could not be played.</source>
        <translation>वीडियो नहीं चल सका।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>HomeLayout</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
</context>
<context>
    <name>HoverVolume</name>
    <message>
        <source>Mute</source>
        <translation>आवाज़ बंद करें</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>आवाज़ चालू करें</translation>
    </message>
</context>
<context>
    <name>IeltsPassage</name>
    <message>
        <source>Passage</source>
        <translation>गद्यांश</translation>
    </message>
    <message>
        <source>Select words to highlight them</source>
        <translation>हाइलाइट करने के लिए शब्द चुनें</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>हाइलाइट करें</translation>
    </message>
    <message>
        <source>Clear highlights</source>
        <translation>हाइलाइट हटाएँ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>IeltsProgressCard</name>
    <message>
        <source>Set target</source>
        <translation>लक्ष्य रखें</translation>
    </message>
    <message>
        <source>Target band</source>
        <translation>लक्ष्य बैंड</translation>
    </message>
    <message>
        <source>Overall band</source>
        <translation>ओवरऑल बैंड</translation>
    </message>
    <message>
        <source>The overall band shows once all four modules have a band.</source>
        <translation>चारों मॉड्यूल में बैंड आने पर ओवरऑल बैंड दिखेगा।</translation>
    </message>
</context>
<context>
    <name>LanguageSheet</name>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
</context>
<context>
    <name>LearnDesk</name>
    <message>
        <source>Learn</source>
        <translation>सीखें</translation>
    </message>
    <message>
        <source>Search notes and videos…</source>
        <translation>नोट्स और वीडियो खोजें…</translation>
    </message>
    <message>
        <source>Ask a doubt</source>
        <translation>डाउट पूछें</translation>
    </message>
    <message>
        <source>Ask your tutor — the answer comes in your chat</source>
        <translation>अपने ट्यूटर से पूछें — जवाब आपकी चैट में आएगा</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>वीडियो लेसन</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Live &amp; recordings</source>
        <translation>लाइव और रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Join class</source>
        <translation>क्लास से जुड़ें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Recently opened</source>
        <translation>हाल में खोले</translation>
    </message>
    <message>
        <source>Study library</source>
        <translation>स्टडी लाइब्रेरी</translation>
    </message>
    <message>
        <source>Live now, coming up and past classes</source>
        <translation>अभी लाइव, आने वाली और पिछली क्लास</translation>
    </message>
</context>
<context>
    <name>LearnHero</name>
    <message>
        <source>Learning hub</source>
        <translation>लर्निंग हब</translation>
    </message>
    <message>
        <source>Everything to learn,</source>
        <translation>पढ़ाई की हर चीज़,</translation>
    </message>
    <message>
        <source>in one calm place.</source>
        <translation>एक शांत जगह पर।</translation>
    </message>
    <message>
        <source>Search notes and videos…</source>
        <translation>नोट्स और वीडियो खोजें…</translation>
    </message>
</context>
<context>
    <name>LearnNarrow</name>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>Study library</source>
        <translation>स्टडी लाइब्रेरी</translation>
    </message>
    <message>
        <source>Video lessons</source>
        <translation>वीडियो लेसन</translation>
    </message>
    <message>
        <source>Live &amp; recordings</source>
        <translation>लाइव और रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Live now, coming up and past classes</source>
        <translation>अभी लाइव, आने वाली और पिछली क्लास</translation>
    </message>
    <message>
        <source>Ask a doubt</source>
        <translation>डाउट पूछें</translation>
    </message>
    <message>
        <source>Ask your tutor — the answer comes in your chat</source>
        <translation>अपने ट्यूटर से पूछें — जवाब आपकी चैट में आएगा</translation>
    </message>
    <message>
        <source>Recently opened</source>
        <translation>हाल में खोले</translation>
    </message>
</context>
<context>
    <name>LectureCard</name>
    <message>
        <source>From your coaching</source>
        <translation>कोचिंग की ओर से</translation>
    </message>
    <message>
        <source>One recording for this request — retake as often as you like before sending.</source>
        <translation>इस अनुरोध के लिए एक ही रिकॉर्डिंग — भेजने से पहले जितनी बार चाहें दोबारा रिकॉर्ड करें।</translation>
    </message>
    <message>
        <source>Record lecture</source>
        <translation>लेक्चर रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Open the lesson</source>
        <translation>लेसन खोलें</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>अनुरोध रद्द करें</translation>
    </message>
</context>
<context>
    <name>LectureRequestSheet</name>
    <message>
        <source>Request sent. You will be told when your coaching answers.</source>
        <translation>अनुरोध भेज दिया। कोचिंग के जवाब पर आपको सूचना मिलेगी।</translation>
    </message>
    <message>
        <source>I want to teach</source>
        <translation>मैं पढ़ाना चाहता/चाहती हूँ</translation>
    </message>
    <message>
        <source>Tell your coaching what you would like to teach. You can record only after they allow it.</source>
        <translation>कोचिंग को बताइए कि आप क्या पढ़ाना चाहते हैं। अनुमति मिलने के बाद ही आप रिकॉर्ड कर सकेंगे।</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>कोर्स</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>टॉपिक</translation>
    </message>
    <message>
        <source>e.g. Newton's third law</source>
        <translation>जैसे न्यूटन का तीसरा नियम</translation>
    </message>
    <message>
        <source>Why you (optional)</source>
        <translation>आप क्यों (वैकल्पिक)</translation>
    </message>
    <message>
        <source>A line or two on how you would teach it</source>
        <translation>आप इसे कैसे पढ़ाएँगे, एक-दो पंक्तियों में</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>अनुरोध भेजें</translation>
    </message>
</context>
<context>
    <name>LecturesScreen</name>
    <message>
        <source>Cancel this request?</source>
        <translation>यह अनुरोध रद्द करें?</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>अनुरोध रद्द करें</translation>
    </message>
    <message>
        <source>Your coaching will no longer see it, and you will not be able to record for it.</source>
        <translation>आपकी कोचिंग इसे नहीं देखेगी, और आप इसके लिए रिकॉर्ड नहीं कर सकेंगे।</translation>
    </message>
    <message>
        <source>Teach a lecture</source>
        <translation>लेक्चर पढ़ाएँ</translation>
    </message>
    <message>
        <source>Request cancelled.</source>
        <translation>अनुरोध रद्द किया गया।</translation>
    </message>
    <message>
        <source>Not open for lectures</source>
        <translation>लेक्चर अभी बंद हैं</translation>
    </message>
    <message>
        <source>Your coaching does not take lectures from students right now.</source>
        <translation>आपकी कोचिंग अभी छात्रों से लेक्चर नहीं ले रही है।</translation>
    </message>
    <message>
        <source>Want to teach? Ask your coaching first. Once they allow it, record your lecture here with the app's camera — they decide whether it goes into the course.</source>
        <translation>पढ़ाना चाहते हैं? पहले अपनी कोचिंग से पूछें। अनुमति मिलने पर यहाँ ऐप के कैमरे से अपना लेक्चर रिकॉर्ड करें — कोर्स में जाएगा या नहीं, यह कोचिंग तय करेगी।</translation>
    </message>
    <message>
        <source>You can't ask to teach right now — wait for your coaching to answer your request, or try again next month.</source>
        <translation>आप अभी पढ़ाने का अनुरोध नहीं कर सकते — कोचिंग के जवाब का इंतज़ार करें, या अगले महीने फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>No requests yet</source>
        <translation>अभी कोई अनुरोध नहीं</translation>
    </message>
    <message>
        <source>Tap "I want to teach" to ask your coaching.</source>
        <translation>अपनी कोचिंग से पूछने के लिए "मैं पढ़ाना चाहता/चाहती हूँ" पर टैप करें।</translation>
    </message>
    <message>
        <source>I want to teach</source>
        <translation>मैं पढ़ाना चाहता/चाहती हूँ</translation>
    </message>
</context>
<context>
    <name>LessonBody</name>
    <message>
        <source>Like</source>
        <translation>पसंद</translation>
    </message>
    <message>
        <source>Dislike</source>
        <translation>नापसंद</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>नोट जोड़ें</translation>
    </message>
</context>
<context>
    <name>LessonComments</name>
    <message>
        <source>Comments (%1)</source>
        <translation>कमेंट (%1)</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>कमेंट</translation>
    </message>
    <message>
        <source>Add a comment…</source>
        <translation>कमेंट लिखें…</translation>
    </message>
    <message>
        <source>Your tutor and classmates can see comments.</source>
        <translation>कमेंट आपके टीचर और साथी छात्र देख सकते हैं।</translation>
    </message>
    <message>
        <source>Comments could not be loaded.</source>
        <translation>कमेंट लोड नहीं हो पाए।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>No comments yet. Ask a doubt or share a tip.</source>
        <translation>अभी कोई कमेंट नहीं। अपना डाउट पूछें या कोई टिप बताएँ।</translation>
    </message>
    <message>
        <source>Delete this reply?</source>
        <translation>यह जवाब हटाएँ?</translation>
    </message>
    <message>
        <source>Delete this comment?</source>
        <translation>यह कमेंट हटाएँ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Its replies will be deleted too.</source>
        <translation>इसके जवाब भी हट जाएँगे।</translation>
    </message>
    <message>
        <source>Show all %1 comments</source>
        <translation>सभी %1 कमेंट देखें</translation>
    </message>
</context>
<context>
    <name>LessonDesk</name>
    <message>
        <source>Sub-topics</source>
        <translation>सब-टॉपिक</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>कमेंट</translation>
    </message>
    <message>
        <source>Next topic</source>
        <translation>अगला टॉपिक</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>ऑटोप्ले</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>नोट जोड़ें</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Change my rating</source>
        <translation>मेरी रेटिंग बदलें</translation>
    </message>
    <message>
        <source>Rate this lesson</source>
        <translation>इस पाठ को रेट करें</translation>
    </message>
</context>
<context>
    <name>LessonNotes</name>
    <message>
        <source>My notes</source>
        <translation>मेरे नोट्स</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>अभी कोई नोट्स नहीं</translation>
    </message>
</context>
<context>
    <name>LessonRatingCard</name>
    <message>
        <source>Thanks for rating!</source>
        <translation>रेटिंग के लिए धन्यवाद!</translation>
    </message>
    <message>
        <source>How was this class?</source>
        <translation>यह क्लास कैसी लगी?</translation>
    </message>
    <message>
        <source>How was this lesson?</source>
        <translation>यह पाठ कैसा लगा?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Tap the stars. Your coaching sees your rating.</source>
        <translation>सितारों पर टैप करें। आपकी रेटिंग कोचिंग देखती है।</translation>
    </message>
    <message>
        <source>Don't ask again</source>
        <translation>दोबारा न पूछें</translation>
    </message>
    <message>
        <source>What stood out? (optional)</source>
        <translation>क्या ख़ास लगा? (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Add a comment (optional)</source>
        <translation>टिप्पणी लिखें (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save rating</source>
        <translation>रेटिंग सेव करें</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>आपकी रेटिंग</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
</context>
<context>
    <name>LessonSubTopics</name>
    <message>
        <source>All sub-topics</source>
        <translation>सभी सब-टॉपिक</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>ऑटोप्ले</translation>
    </message>
    <message>
        <source>Next topic</source>
        <translation>अगला टॉपिक</translation>
    </message>
</context>
<context>
    <name>LessonVideoArea</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>On a computer this video plays on YouTube.</source>
        <translation>कंप्यूटर पर यह वीडियो YouTube पर चलता है।</translation>
    </message>
    <message>
        <source>Videos play in the phone app.</source>
        <translation>वीडियो फ़ोन ऐप में चलते हैं।</translation>
    </message>
    <message>
        <source>Watch on YouTube</source>
        <translation>YouTube पर देखें</translation>
    </message>
    <message>
        <source>Up next in %1s</source>
        <translation>%1 सेकंड में अगला</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>LessonView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>LibraryScreen</name>
    <message>
        <source>Video lessons</source>
        <translation>वीडियो लेसन</translation>
    </message>
    <message>
        <source>Study library</source>
        <translation>स्टडी लाइब्रेरी</translation>
    </message>
    <message>
        <source>No videos yet</source>
        <translation>अभी कोई वीडियो नहीं</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>अभी कोई नोट्स नहीं</translation>
    </message>
    <message>
        <source>New notes and videos appear here as your coaching adds them.</source>
        <translation>कोचिंग के जोड़ने पर नए नोट्स और वीडियो यहाँ दिखेंगे।</translation>
    </message>
</context>
<context>
    <name>LinkView</name>
    <message>
        <source>Open link</source>
        <translation>लिंक खोलें</translation>
    </message>
</context>
<context>
    <name>ListeningBar</name>
    <message>
        <source>Listening</source>
        <translation>लिसनिंग</translation>
    </message>
    <message>
        <source>Could not play the recording. Try again.</source>
        <translation>रिकॉर्डिंग नहीं चल सकी। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Playing — answer as you listen</source>
        <translation>चल रही है — सुनते हुए उत्तर दें</translation>
    </message>
    <message>
        <source>The recording has finished.</source>
        <translation>रिकॉर्डिंग खत्म हो गई।</translation>
    </message>
    <message>
        <source>The recording plays once. You cannot pause it or go back.</source>
        <translation>रिकॉर्डिंग एक ही बार चलेगी। इसे रोका या पीछे नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Start the recording</source>
        <translation>रिकॉर्डिंग शुरू करें</translation>
    </message>
    <message>
        <source>Carry on listening</source>
        <translation>सुनना जारी रखें</translation>
    </message>
</context>
<context>
    <name>LiveBadge</name>
    <message>
        <source>GO LIVE</source>
        <translation>लाइव पर जाएँ</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>LiveCard</name>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>LiveChatPanel</name>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <translation>इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>पिन किया गया</translation>
    </message>
    <message>
        <source>The chat could not be loaded.</source>
        <translation>चैट लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>The chat opens when the class goes live.</source>
        <translation>क्लास लाइव होने पर चैट खुलेगी।</translation>
    </message>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>अभी कोई मैसेज नहीं। हैलो कहें!</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>नए मैसेज</translation>
    </message>
    <message>
        <source>Lower hand</source>
        <translation>हाथ नीचे करें</translation>
    </message>
    <message>
        <source>Raise hand</source>
        <translation>हाथ उठाएँ</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>इमोजी</translation>
    </message>
    <message>
        <source>Ask your doubt…</source>
        <translation>अपना डाउट पूछें…</translation>
    </message>
    <message>
        <source>Say something…</source>
        <translation>कुछ लिखें…</translation>
    </message>
    <message>
        <source>Ask as a doubt</source>
        <translation>डाउट के रूप में पूछें</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>LiveClassRow</name>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Watch recording</source>
        <translation>रिकॉर्डिंग देखें</translation>
    </message>
</context>
<context>
    <name>LiveClassesScreen</name>
    <message>
        <source>Live &amp; recordings</source>
        <translation>लाइव और रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>No live classes yet</source>
        <translation>अभी कोई लाइव क्लास नहीं</translation>
    </message>
    <message>
        <source>When your coaching schedules a live class, it shows here and on Today.</source>
        <translation>जब आपकी कोचिंग लाइव क्लास रखेगी, वह यहाँ और Today पर दिखेगी।</translation>
    </message>
    <message>
        <source>On air now</source>
        <translation>अभी लाइव</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>आने वाली</translation>
    </message>
    <message>
        <source>Past classes</source>
        <translation>पिछली क्लास</translation>
    </message>
</context>
<context>
    <name>LiveConnectionLine</name>
    <message>
        <source>Connection lost. Reconnecting…</source>
        <translation>कनेक्शन टूट गया। फिर से जुड़ रहे हैं…</translation>
    </message>
</context>
<context>
    <name>LiveDetails</name>
    <message>
        <source>Live class</source>
        <translation>लाइव क्लास</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>सिर्फ़ ऑडियो</translation>
    </message>
    <message>
        <source>Saves data on a weak network</source>
        <translation>कमज़ोर नेटवर्क पर डेटा बचाता है</translation>
    </message>
</context>
<context>
    <name>LiveHeroBanner</name>
    <message>
        <source>Live since %1</source>
        <translation>%1 से लाइव</translation>
    </message>
    <message>
        <source>Live class</source>
        <translation>लाइव क्लास</translation>
    </message>
    <message>
        <source>Starting any moment</source>
        <translation>बस शुरू होने वाली है</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>%1 में शुरू</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>LiveJoinPopup</name>
    <message>
        <source>Live test</source>
        <translation>लाइव टेस्ट</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
</context>
<context>
    <name>LiveMessageTile</name>
    <message>
        <source>Teacher</source>
        <translation>टीचर</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
</context>
<context>
    <name>LiveMuteButton</name>
    <message>
        <source>Turn sounds on</source>
        <translation>आवाज़ चालू करें</translation>
    </message>
    <message>
        <source>Mute sounds</source>
        <translation>आवाज़ बंद करें</translation>
    </message>
</context>
<context>
    <name>LiveNowTests</name>
    <message>
        <source>Live now · Live test</source>
        <translation>अभी लाइव · लाइव टेस्ट</translation>
    </message>
    <message>
        <source>Live now</source>
        <translation>अभी लाइव</translation>
    </message>
    <message>
        <source>Live test</source>
        <translation>लाइव टेस्ट</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
</context>
<context>
    <name>LiveNumericAnswer</name>
    <message>
        <source>Type your answer</source>
        <translation>अपना उत्तर लिखें</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>LivePollCard</name>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <translation>इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>पोल</translation>
    </message>
    <message>
        <source>Poll closed</source>
        <translation>पोल बंद</translation>
    </message>
    <message>
        <source>Choose one or more</source>
        <translation>एक या ज़्यादा चुनें</translation>
    </message>
    <message>
        <source>Dismiss the poll</source>
        <translation>पोल हटाएँ</translation>
    </message>
    <message>
        <source>Change vote</source>
        <translation>वोट बदलें</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>वोट करें</translation>
    </message>
    <message>
        <source>Voted. You can change it until the poll closes.</source>
        <translation>वोट हो गया। पोल बंद होने तक आप इसे बदल सकते हैं।</translation>
    </message>
</context>
<context>
    <name>LivePollResultBar</name>
    <message>
        <source>Your choice</source>
        <translation>आपकी पसंद</translation>
    </message>
</context>
<context>
    <name>LiveQuestionPanel</name>
    <message>
        <source>Hide the question</source>
        <translation>प्रश्न छिपाएँ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>LiveResultView</name>
    <message>
        <source>Your teacher ended this live test.</source>
        <translation>टीचर ने यह लाइव टेस्ट बंद कर दिया।</translation>
    </message>
    <message>
        <source>And your result is…</source>
        <translation>और आपका रिज़ल्ट है…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>LiveRoomLayout</name>
    <message>
        <source>Class details</source>
        <translation>क्लास की जानकारी</translation>
    </message>
    <message>
        <source>Live chat</source>
        <translation>लाइव चैट</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
    <message>
        <source>Close chat</source>
        <translation>चैट बंद करें</translation>
    </message>
    <message>
        <source>Open chat</source>
        <translation>चैट खोलें</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>पूरी स्क्रीन बंद करें</translation>
    </message>
    <message>
        <source>Floating messages</source>
        <translation>तैरते मैसेज</translation>
    </message>
    <message>
        <source>In full screen with the chat closed, new messages float over the video</source>
        <translation>फ़ुल स्क्रीन में चैट बंद होने पर नए मैसेज वीडियो के ऊपर दिखें</translation>
    </message>
</context>
<context>
    <name>LiveScreen</name>
    <message>
        <source>Live class</source>
        <translation>लाइव क्लास</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Playing on another device</source>
        <translation>दूसरे डिवाइस पर चल रही है</translation>
    </message>
    <message>
        <source>You opened this class on another phone or browser. It plays on one device at a time.</source>
        <translation>आपने यह क्लास दूसरे फ़ोन या ब्राउज़र पर खोली है। यह एक समय में एक ही डिवाइस पर चलती है।</translation>
    </message>
    <message>
        <source>Watch here</source>
        <translation>यहाँ देखें</translation>
    </message>
    <message>
        <source>This class has ended</source>
        <translation>यह क्लास समाप्त हो गई</translation>
    </message>
    <message>
        <source>Its recording will appear in this topic.</source>
        <translation>इसकी रिकॉर्डिंग इसी टॉपिक में आएगी।</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>सिर्फ़ ऑडियो</translation>
    </message>
    <message>
        <source>Live video: %1</source>
        <translation>लाइव वीडियो: %1</translation>
    </message>
    <message>
        <source>Live video</source>
        <translation>लाइव वीडियो</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>LiveSection</name>
    <message>
        <source>Live class going on</source>
        <translation>लाइव क्लास चल रही है</translation>
    </message>
    <message>
        <source>Live classes</source>
        <translation>लाइव क्लास</translation>
    </message>
</context>
<context>
    <name>LiveTalkBar</name>
    <message>
        <source>Use earphones so your voice does not echo.</source>
        <translation>ईयरफ़ोन लगाएँ ताकि आपकी आवाज़ गूंजे नहीं।</translation>
    </message>
    <message>
        <source>Turn the microphone off</source>
        <translation>माइक बंद करें</translation>
    </message>
    <message>
        <source>Turn the microphone on</source>
        <translation>माइक चालू करें</translation>
    </message>
    <message>
        <source>End</source>
        <translation>खत्म करें</translation>
    </message>
</context>
<context>
    <name>LiveTalkInviteCard</name>
    <message>
        <source>Your voice goes to the whole class.</source>
        <translation>आपकी आवाज़ पूरी क्लास सुनेगी।</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
</context>
<context>
    <name>LiveTestLayer</name>
    <message>
        <source>Leave the live test?</source>
        <translation>लाइव टेस्ट छोड़ें?</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>You can join again from Tests while it is running.</source>
        <translation>चलते टेस्ट में आप टेस्ट टैब से फिर जुड़ सकते हैं।</translation>
    </message>
</context>
<context>
    <name>LiveTestPage</name>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>LiveTestPill</name>
    <message>
        <source>Live test</source>
        <translation>लाइव टेस्ट</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>LiveWaiting</name>
    <message>
        <source>Joining…</source>
        <translation>जुड़ रहे हैं…</translation>
    </message>
    <message>
        <source>You're in!</source>
        <translation>आप जुड़ गए!</translation>
    </message>
    <message>
        <source>Waiting for the next question</source>
        <translation>अगले प्रश्न का इंतज़ार</translation>
    </message>
    <message>
        <source>Waiting for your teacher to show the first question</source>
        <translation>टीचर के पहला प्रश्न दिखाने का इंतज़ार</translation>
    </message>
</context>
<context>
    <name>LoginBrandPanel</name>
    <message>
        <source>Your coaching,
on your computer.</source>
        <translation>आपकी कोचिंग,
आपके कंप्यूटर पर।</translation>
    </message>
    <message>
        <source>Lessons, live classes and tests in one place</source>
        <translation>लेसन, लाइव क्लास और टेस्ट — सब एक जगह</translation>
    </message>
    <message>
        <source>Your progress, notes and doubts, always with you</source>
        <translation>आपकी प्रगति, नोट्स और डाउट्स — हमेशा साथ</translation>
    </message>
</context>
<context>
    <name>LoginNarrowLayout</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Your coaching,
in your pocket.</source>
        <translation>आपकी कोचिंग,
आपकी जेब में।</translation>
    </message>
</context>
<context>
    <name>LoginWideLayout</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>MaterialReader</name>
    <message>
        <source>Introduction</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>खंड %1</translation>
    </message>
</context>
<context>
    <name>MaterialScreen</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>MessageBubble</name>
    <message>
        <source>This message was deleted</source>
        <translation>यह संदेश हटा दिया गया</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
</context>
<context>
    <name>MilestoneCelebration</name>
    <message>
        <source>%1-day streak!</source>
        <translation>%1 दिन की स्ट्रीक!</translation>
    </message>
    <message>
        <source>You studied %1 days in a row. A new badge is yours — keep it going!</source>
        <translation>आपने लगातार %1 दिन पढ़ाई की। नया बैज आपका है — ऐसे ही जारी रखिए!</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>जारी रखें</translation>
    </message>
</context>
<context>
    <name>MyDevicesScreen</name>
    <message>
        <source>My devices</source>
        <translation>मेरे डिवाइस</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>That device will need your code to sign in again.</source>
        <translation>उस डिवाइस को फिर से साइन इन करने के लिए आपका कोड चाहिए होगा।</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>अभी उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Your coaching has not turned on device sign-in yet.</source>
        <translation>आपकी कोचिंग ने अभी डिवाइस साइन-इन चालू नहीं किया है।</translation>
    </message>
</context>
<context>
    <name>MyExamsScreen</name>
    <message>
        <source>My exams</source>
        <translation>मेरी परीक्षाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>No exams yet</source>
        <translation>अभी कोई परीक्षा नहीं</translation>
    </message>
    <message>
        <source>Add the exams you are preparing for and Today counts down the days.</source>
        <translation>जिन परीक्षाओं की आप तैयारी कर रहे हैं उन्हें जोड़िए, Today पर दिन गिने जाएँगे।</translation>
    </message>
    <message>
        <source>Add exam</source>
        <translation>परीक्षा जोड़ें</translation>
    </message>
</context>
<context>
    <name>MyPhotoButton</name>
    <message>
        <source>Change photo</source>
        <translation>फ़ोटो बदलें</translation>
    </message>
    <message>
        <source>Photo updated</source>
        <translation>फ़ोटो बदल गई</translation>
    </message>
    <message>
        <source>Photo removed</source>
        <translation>फ़ोटो हटा दी गई</translation>
    </message>
    <message>
        <source>This photo could not be read. Try another one.</source>
        <translation>यह फ़ोटो पढ़ी नहीं जा सकी। कोई दूसरी आज़माएँ।</translation>
    </message>
</context>
<context>
    <name>MyVideoCard</name>
    <message>
        <source>From your coaching</source>
        <translation>कोचिंग की ओर से</translation>
    </message>
    <message>
        <source>My note</source>
        <translation>मेरा नोट</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>वापस लें</translation>
    </message>
    <message>
        <source>Take back permission</source>
        <translation>अनुमति वापस लें</translation>
    </message>
</context>
<context>
    <name>NewChatScreen</name>
    <message>
        <source>New chat</source>
        <translation>नई चैट</translation>
    </message>
    <message>
        <source>Search a classmate by name</source>
        <translation>नाम से सहपाठी खोजें</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>खोज रहे हैं</translation>
    </message>
    <message>
        <source>Type at least 2 letters. Only the name and course are shown.</source>
        <translation>कम से कम 2 अक्षर लिखें। सिर्फ़ नाम और कोर्स दिखेगा।</translation>
    </message>
    <message>
        <source>No classmate found with this name.</source>
        <translation>इस नाम का कोई सहपाठी नहीं मिला।</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Why do you want to chat?</source>
        <translation>आप चैट क्यों करना चाहते हैं?</translation>
    </message>
    <message>
        <source>They see this with your request.</source>
        <translation>यह आपके अनुरोध के साथ उन्हें दिखेगा।</translation>
    </message>
    <message>
        <source>e.g. To discuss chapter 4 numericals</source>
        <translation>जैसे: अध्याय 4 के सवालों पर बात करने के लिए</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>अनुरोध भेजें</translation>
    </message>
    <message>
        <source>Once they accept, each of you has 24 hours to reply to the other, or the chat ends.</source>
        <translation>उनके स्वीकार करने के बाद, हर किसी को दूसरे का जवाब 24 घंटे में देना होगा, वरना चैट खत्म हो जाएगी।</translation>
    </message>
</context>
<context>
    <name>NewsCardMeta</name>
    <message>
        <source>Pinned</source>
        <translation>पिन किया गया</translation>
    </message>
    <message>
        <source>Likes: %1</source>
        <translation>लाइक: %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>कमेंट: %1</translation>
    </message>
</context>
<context>
    <name>NewsCommentComposer</name>
    <message>
        <source>Write a comment…</source>
        <translation>टिप्पणी लिखें…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>NewsCommentTile</name>
    <message>
        <source>Coaching</source>
        <translation>कोचिंग</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>NewsHomeSection</name>
    <message>
        <source>News</source>
        <translation>समाचार</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 नए</translation>
    </message>
</context>
<context>
    <name>NewsListScreen</name>
    <message>
        <source>News</source>
        <translation>समाचार</translation>
    </message>
    <message>
        <source>No news yet</source>
        <translation>अभी कोई समाचार नहीं</translation>
    </message>
    <message>
        <source>Your coaching's announcements, photos, videos and links will show here.</source>
        <translation>आपकी कोचिंग की सूचनाएँ, फ़ोटो, वीडियो और लिंक यहाँ दिखेंगे।</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>और देखें</translation>
    </message>
</context>
<context>
    <name>NewsPostActions</name>
    <message>
        <source>Like</source>
        <translation>पसंद</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>कमेंट</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
</context>
<context>
    <name>NewsPostBody</name>
    <message>
        <source>Pinned</source>
        <translation>पिन किया गया</translation>
    </message>
    <message>
        <source>Photo 1</source>
        <translation>फ़ोटो 1</translation>
    </message>
    <message>
        <source>Photo %1</source>
        <translation>फ़ोटो %1</translation>
    </message>
</context>
<context>
    <name>NewsPostScreen</name>
    <message>
        <source>News</source>
        <translation>समाचार</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Comments (%1)</source>
        <translation>कमेंट (%1)</translation>
    </message>
    <message>
        <source>Comments are off for this post.</source>
        <translation>इस पोस्ट पर टिप्पणियाँ बंद हैं।</translation>
    </message>
    <message>
        <source>No comments yet. Be the first.</source>
        <translation>अभी कोई टिप्पणी नहीं। पहली टिप्पणी आप करें।</translation>
    </message>
    <message>
        <source>Delete your comment?</source>
        <translation>अपनी टिप्पणी हटाएँ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>और देखें</translation>
    </message>
</context>
<context>
    <name>NotFoundPage</name>
    <message>
        <source>Page not found</source>
        <translation>पेज नहीं मिला</translation>
    </message>
    <message>
        <source>Go home</source>
        <translation>होम पर जाएँ</translation>
    </message>
</context>
<context>
    <name>NoteSheet</name>
    <message>
        <source>Edit note</source>
        <translation>नोट बदलें</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>नोट जोड़ें</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>%1 में</translation>
    </message>
    <message>
        <source>Whole topic</source>
        <translation>पूरा टॉपिक</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Title of the note</source>
        <translation>नोट का शीर्षक</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>नोट सहेजें</translation>
    </message>
</context>
<context>
    <name>NoteTile</name>
    <message>
        <source>Whole topic</source>
        <translation>पूरा टॉपिक</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>नोट बदलें</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>नोट हटाएँ</translation>
    </message>
</context>
<context>
    <name>NotificationsScreen</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>सब पढ़ लिए</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>अभी कोई सूचना नहीं</translation>
    </message>
    <message>
        <source>New lessons, live classes, results and news from your coaching will show here.</source>
        <translation>नए लेसन, लाइव क्लास, रिज़ल्ट और कोचिंग की ख़बरें यहाँ दिखेंगी।</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Your updates could not be loaded.</source>
        <translation>आपके अपडेट लोड नहीं हो पाए।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Replies to your comments</source>
        <translation>आपके कमेंट पर जवाब</translation>
    </message>
</context>
<context>
    <name>NumericAnswer</name>
    <message>
        <source>Your answer</source>
        <translation>आपका उत्तर</translation>
    </message>
    <message>
        <source>Will be sent as %1</source>
        <translation>%1 के रूप में भेजा जाएगा</translation>
    </message>
    <message>
        <source>This does not read as a number yet.</source>
        <translation>यह अभी संख्या के रूप में नहीं पढ़ा जा रहा।</translation>
    </message>
</context>
<context>
    <name>OddBoard</name>
    <message>
        <source>Which one is different?</source>
        <translation>कौन सा अलग है?</translation>
    </message>
</context>
<context>
    <name>OfflinePlayerScreen</name>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Download it again to watch it.</source>
        <translation>देखने के लिए इसे फिर से डाउनलोड करें।</translation>
    </message>
    <message>
        <source>This download cannot be played here.</source>
        <translation>यह डाउनलोड यहाँ नहीं चल सकता।</translation>
    </message>
</context>
<context>
    <name>OtpBoxes</name>
    <message>
        <source>Enter the code</source>
        <translation>कोड डालें</translation>
    </message>
</context>
<context>
    <name>PageScaffold</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PageTurnReader</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>This page did not load.</source>
        <translation>यह पेज लोड नहीं हुआ।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Protected notes</source>
        <translation>सुरक्षित नोट्स</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड</translation>
    </message>
</context>
<context>
    <name>PaletteSheet</name>
    <message>
        <source>All questions</source>
        <translation>सभी प्रश्न</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <translation>%2 में से %1 के उत्तर दिए</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Marked for review</source>
        <translation>रिव्यू के लिए मार्क है</translation>
    </message>
</context>
<context>
    <name>PaletteTile</name>
    <message>
        <source>Question %1</source>
        <translation>प्रश्न %1</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Marked for review</source>
        <translation>रिव्यू के लिए मार्क है</translation>
    </message>
</context>
<context>
    <name>PassageCard</name>
    <message>
        <source>Passage</source>
        <translation>गद्यांश</translation>
    </message>
    <message>
        <source>Read the passage</source>
        <translation>गद्यांश पढ़ें</translation>
    </message>
</context>
<context>
    <name>PatternBoard</name>
    <message>
        <source>What comes next?</source>
        <translation>आगे क्या आएगा?</translation>
    </message>
    <message>
        <source>Shape %1</source>
        <translation>आकृति %1</translation>
    </message>
</context>
<context>
    <name>PhoneStep</name>
    <message>
        <source>Create your account</source>
        <translation>अपना खाता बनाएँ</translation>
    </message>
    <message>
        <source>Your phone number</source>
        <translation>आपका फ़ोन नंबर</translation>
    </message>
    <message>
        <source>Your name and phone. We will send a 6-digit code on WhatsApp from %1.</source>
        <translation>आपका नाम और फ़ोन। %1 WhatsApp पर 6 अंकों का कोड भेजेगी।</translation>
    </message>
    <message>
        <source>Use the number registered with %1. We will send a 6-digit code on WhatsApp.</source>
        <translation>%1 में दर्ज नंबर डालें। हम WhatsApp पर 6 अंकों का कोड भेजेंगे।</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>फ़ोन नंबर</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Friend's referral code (optional)</source>
        <translation>दोस्त का रेफ़रल कोड (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>Send code on WhatsApp</source>
        <translation>WhatsApp पर कोड भेजें</translation>
    </message>
    <message>
        <source>Already a student? Sign in</source>
        <translation>पहले से छात्र हैं? साइन इन करें</translation>
    </message>
    <message>
        <source>New here? Sign up</source>
        <translation>नए हैं? साइन अप करें</translation>
    </message>
    <message>
        <source>Browse courses</source>
        <translation>कोर्स देखें</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>Photo %1 of %2</source>
        <translation>%2 में से फ़ोटो %1</translation>
    </message>
</context>
<context>
    <name>PhotoChangeSheet</name>
    <message>
        <source>Change photo</source>
        <translation>फ़ोटो बदलें</translation>
    </message>
    <message>
        <source>Choose from gallery</source>
        <translation>गैलरी से चुनें</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>फ़ोटो खींचें</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>फ़ोटो हटाएँ</translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PlainVideoView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>PlanMonthGrid</name>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
</context>
<context>
    <name>PolicyScreen</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>ProfileDesk</name>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
</context>
<context>
    <name>ProfileDeskHeader</name>
    <message>
        <source>Day streak</source>
        <translation>लगातार दिन</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>हाज़िरी</translation>
    </message>
    <message>
        <source>Avg score</source>
        <translation>औसत अंक</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>प्रोफ़ाइल बदलें</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>अभिभावक</translation>
    </message>
    <message>
        <source>WhatsApp updates</source>
        <translation>WhatsApp पर ख़बर</translation>
    </message>
</context>
<context>
    <name>ProfileHero</name>
    <message>
        <source>Edit profile</source>
        <translation>प्रोफ़ाइल बदलें</translation>
    </message>
    <message>
        <source>Your coaching has paused your account.</source>
        <translation>आपकी कोचिंग ने आपका खाता रोक रखा है।</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>लगातार दिन</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>हाज़िरी</translation>
    </message>
    <message>
        <source>Avg score</source>
        <translation>औसत अंक</translation>
    </message>
</context>
<context>
    <name>ProfilePhone</name>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>अभिभावक</translation>
    </message>
    <message>
        <source>WhatsApp updates</source>
        <translation>WhatsApp पर ख़बर</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
</context>
<context>
    <name>ProfileTab</name>
    <message>
        <source>Sign out of %1?</source>
        <translation>%1 से साइन आउट करें?</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
</context>
<context>
    <name>ProfileTexts</name>
    <message>
        <source>This is required.</source>
        <translation>यह ज़रूरी है।</translation>
    </message>
    <message>
        <source>Enter a valid phone number</source>
        <translation>सही फ़ोन नंबर डालें</translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation>सही ईमेल पता लिखें।</translation>
    </message>
    <message>
        <source>Waiting for approval: </source>
        <translation>मंज़ूरी का इंतज़ार: </translation>
    </message>
    <message>
        <source>Your coaching did not approve “%1”. %2</source>
        <extracomment>%1 is the name the coaching refused, %2 its reason (may be empty).</extracomment>
        <translation>आपकी कोचिंग ने “%1” मंज़ूर नहीं किया। %2</translation>
    </message>
    <message>
        <source>Profile saved. Your new name will show once your coaching approves it.</source>
        <translation>प्रोफ़ाइल सेव हो गई। नया नाम कोचिंग की मंज़ूरी के बाद दिखेगा।</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>प्रोफ़ाइल सेव हो गई</translation>
    </message>
    <message>
        <source>1 detail is missing</source>
        <translation>1 जानकारी बाकी है</translation>
    </message>
    <message>
        <source>%1 details are missing</source>
        <extracomment>%1 is the number of missing details (not one).</extracomment>
        <translation>%1 जानकारियाँ बाकी हैं</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>My progress</source>
        <translation>मेरी प्रगति</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Your coaching has not turned this on yet.</source>
        <translation>आपकी कोचिंग ने अभी यह शुरू नहीं किया है।</translation>
    </message>
    <message>
        <source>Take a test — your progress shows up here.</source>
        <translation>टेस्ट दीजिए — आपकी प्रगति यहाँ दिखेगी।</translation>
    </message>
    <message>
        <source>Your tests over time</source>
        <translation>समय के साथ आपके टेस्ट</translation>
    </message>
    <message>
        <source>tests taken</source>
        <translation>टेस्ट दिए</translation>
    </message>
    <message>
        <source>average score</source>
        <translation>औसत स्कोर</translation>
    </message>
    <message>
        <source>average rank</source>
        <translation>औसत रैंक</translation>
    </message>
    <message>
        <source>average percentile</source>
        <translation>औसत पर्सेंटाइल</translation>
    </message>
    <message>
        <source>Score trend</source>
        <translation>स्कोर ट्रेंड</translation>
    </message>
    <message>
        <source>Each test: you, the class average and the topper</source>
        <translation>हर टेस्ट: आप, कक्षा का औसत और टॉपर</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Your weakest topics</source>
        <translation>आपके सबसे कमज़ोर टॉपिक</translation>
    </message>
    <message>
        <source>Recent tests</source>
        <translation>हाल के टेस्ट</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Question progress</source>
        <translation>प्रश्नों की प्रगति</translation>
    </message>
</context>
<context>
    <name>ProtectedLine</name>
    <message>
        <source>Protected · your name is on every page</source>
        <translation>सुरक्षित · हर पेज पर आपका नाम</translation>
    </message>
</context>
<context>
    <name>PurchaseDoneScreen</name>
    <message>
        <source>You're in!</source>
        <translation>आप जुड़ गए!</translation>
    </message>
    <message>
        <source>%1 is now yours. Everything is ready in Courses.</source>
        <translation>%1 अब आपका है। सब कुछ कोर्स में तैयार है।</translation>
    </message>
    <message>
        <source>Start learning</source>
        <translation>पढ़ाई शुरू करें</translation>
    </message>
</context>
<context>
    <name>QuestionReview</name>
    <message>
        <source>Explanation</source>
        <translation>व्याख्या</translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>%1 marks</source>
        <translation>%1 अंक</translation>
    </message>
    <message>
        <source>More than one answer</source>
        <translation>एक से ज़्यादा उत्तर</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>संख्या लिखें</translation>
    </message>
    <message>
        <source>Fill in the blanks</source>
        <translation>रिक्त स्थान भरें</translation>
    </message>
    <message>
        <source>Clear answer</source>
        <translation>उत्तर हटाएँ</translation>
    </message>
</context>
<context>
    <name>QuickMathBoard</name>
    <message>
        <source>%1 in a row</source>
        <translation>लगातार %1</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>घटाव</translation>
    </message>
</context>
<context>
    <name>RecentSection</name>
    <message>
        <source>Continue where you left off</source>
        <translation>जहाँ छोड़ा था, वहीं से</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
</context>
<context>
    <name>RecordedBanner</name>
    <message>
        <source>Private between you two. Your coaching can read it only if one of you reports it, or if the coaching asks for it (it opens after an hour and is recorded).</source>
        <translation>यह चैट सिर्फ़ आप दोनों के बीच है। आपकी कोचिंग इसे तभी पढ़ सकती है जब आप में से कोई रिपोर्ट करे, या कोचिंग इसे माँगे (यह एक घंटे बाद खुलती है और यह माँग रिकॉर्ड होती है)।</translation>
    </message>
    <message>
        <source>Chats are recorded. Your coaching reads doubts and groups; a chat with a classmate only if it is reported, or if the coaching asks for it.</source>
        <translation>चैट रिकॉर्ड होती हैं। आपकी कोचिंग डाउट और ग्रुप पढ़ती है; किसी सहपाठी से चैट सिर्फ़ रिपोर्ट होने पर, या कोचिंग के माँगने पर।</translation>
    </message>
</context>
<context>
    <name>RecorderScreen</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Videos are recorded in the phone app.</source>
        <translation>वीडियो फ़ोन ऐप में रिकॉर्ड होते हैं।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>ReferBanner</name>
    <message>
        <source>Refer &amp; earn</source>
        <translation>रेफ़र करें और कमाएँ</translation>
    </message>
</context>
<context>
    <name>ReferCodeCard</name>
    <message>
        <source>Refer &amp; earn</source>
        <translation>रेफ़र करें और कमाएँ</translation>
    </message>
    <message>
        <source>Your referral code</source>
        <translation>आपका रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message>
        <source>Share on WhatsApp</source>
        <translation>WhatsApp पर शेयर करें</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>मैसेज कॉपी करें</translation>
    </message>
</context>
<context>
    <name>ReferFriends</name>
    <message>
        <source>Joined</source>
        <translation>जुड़े</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>ख़रीदा</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>इनाम</translation>
    </message>
    <message>
        <source>No friends yet — share your code to start.</source>
        <translation>अभी कोई दोस्त नहीं — शुरू करने के लिए कोड शेयर करें।</translation>
    </message>
</context>
<context>
    <name>ReferHowItWorks</name>
    <message>
        <source>How it works</source>
        <translation>कैसे काम करता है</translation>
    </message>
    <message>
        <source>Share your code with a friend.</source>
        <translation>अपना कोड किसी दोस्त को भेजें।</translation>
    </message>
</context>
<context>
    <name>ReferScreen</name>
    <message>
        <source>Refer &amp; earn</source>
        <translation>रेफ़र करें और कमाएँ</translation>
    </message>
    <message>
        <source>Refer &amp; earn is not running at your coaching yet.</source>
        <translation>आपकी कोचिंग में अभी रेफ़र करें और कमाएँ चालू नहीं है।</translation>
    </message>
    <message>
        <source>Your referrals</source>
        <translation>आपके रेफ़रल</translation>
    </message>
</context>
<context>
    <name>RenditionSheet</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>This video is not ready to download yet.</source>
        <translation>यह वीडियो अभी डाउनलोड के लिए तैयार नहीं है।</translation>
    </message>
    <message>
        <source>Download in which quality?</source>
        <translation>किस क्वालिटी में डाउनलोड करें?</translation>
    </message>
</context>
<context>
    <name>ReplyNoticeCard</name>
    <message>
        <source>Your tutor replied</source>
        <translation>टीचर ने जवाब दिया</translation>
    </message>
    <message>
        <source>On your comment: “%1”</source>
        <extracomment>The student's own comment, in quotes after this text.</extracomment>
        <translation>आपके कमेंट पर: “%1”</translation>
    </message>
</context>
<context>
    <name>ReportReasonDialog</name>
    <message>
        <source>Report to your coaching</source>
        <translation>अपनी कोचिंग को रिपोर्ट करें</translation>
    </message>
    <message>
        <source>What is wrong?</source>
        <translation>क्या गलत है?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
</context>
<context>
    <name>ResultHero</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>सही</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>गलत</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़े</translation>
    </message>
</context>
<context>
    <name>ResultScreen</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>My progress</source>
        <translation>मेरी प्रगति</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>समीक्षा</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>यहाँ कुछ नहीं</translation>
    </message>
</context>
<context>
    <name>ReviewFlag</name>
    <message>
        <source>Marked for review</source>
        <translation>रिव्यू के लिए मार्क है</translation>
    </message>
    <message>
        <source>Mark for review</source>
        <translation>रिव्यू के लिए मार्क करें</translation>
    </message>
</context>
<context>
    <name>RewardCard</name>
    <message>
        <source>Copy code</source>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message>
        <source>Download certificate</source>
        <translation>प्रमाण पत्र डाउनलोड करें</translation>
    </message>
</context>
<context>
    <name>RewardsScreen</name>
    <message>
        <source>My rewards</source>
        <translation>मेरे इनाम</translation>
    </message>
    <message>
        <source>No rewards yet</source>
        <translation>अभी कोई इनाम नहीं</translation>
    </message>
    <message>
        <source>Win a challenge to get its prize.</source>
        <translation>इनाम पाने के लिए चैलेंज जीतें।</translation>
    </message>
    <message>
        <source>Challenges</source>
        <translation>चैलेंज</translation>
    </message>
</context>
<context>
    <name>SaveChip</name>
    <message>
        <source>Saving…</source>
        <translation>सेव हो रहा है…</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सेव हो गया</translation>
    </message>
    <message>
        <source>Not saved yet — trying again</source>
        <translation>अभी सेव नहीं हुआ — फिर कोशिश हो रही है</translation>
    </message>
</context>
<context>
    <name>SchulteBoard</name>
    <message>
        <source>Find %1</source>
        <translation>%1 ढूँढिए</translation>
    </message>
</context>
<context>
    <name>ShareToAppsSheet</name>
    <message>
        <source>Share on WhatsApp</source>
        <translation>WhatsApp पर शेयर करें</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>दूसरे ऐप</translation>
    </message>
</context>
<context>
    <name>ShortCommentsSheet</name>
    <message>
        <source>Comments (%1)</source>
        <translation>कमेंट (%1)</translation>
    </message>
    <message>
        <source>Comments are off for this short.</source>
        <translation>इस शॉर्ट पर कमेंट बंद हैं।</translation>
    </message>
    <message>
        <source>No comments yet. Be the first.</source>
        <translation>अभी कोई टिप्पणी नहीं। पहली टिप्पणी आप करें।</translation>
    </message>
    <message>
        <source>Delete your comment?</source>
        <translation>अपनी टिप्पणी हटाएँ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>और देखें</translation>
    </message>
</context>
<context>
    <name>ShortPage</name>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>Tap for sound</source>
        <translation>आवाज़ के लिए टैप करें</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>आवाज़ बंद करें</translation>
    </message>
    <message>
        <source>A sample lecture — in the app, the coaching's video plays here.</source>
        <translation>यह नमूना लेक्चर है — ऐप में कोचिंग का वीडियो यहाँ चलेगा।</translation>
    </message>
    <message>
        <source>The video could not be played.</source>
        <translation>वीडियो नहीं चल सका।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>पसंद</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>कमेंट</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>more</source>
        <translation>और</translation>
    </message>
</context>
<context>
    <name>ShortTile</name>
    <message>
        <source>Shorts</source>
        <translation>शॉर्ट्स</translation>
    </message>
    <message>
        <source>New short</source>
        <translation>नया शॉर्ट</translation>
    </message>
</context>
<context>
    <name>ShortsFeedEmpty</name>
    <message>
        <source>No shorts yet</source>
        <translation>अभी कोई शॉर्ट नहीं</translation>
    </message>
    <message>
        <source>Your teachers' short videos — wishes, tips and motivation — will show here.</source>
        <translation>आपके शिक्षकों के छोटे वीडियो — शुभकामनाएँ, टिप्स और प्रेरणा — यहाँ दिखेंगे।</translation>
    </message>
</context>
<context>
    <name>ShortsFeedScreen</name>
    <message>
        <source>Shorts</source>
        <translation>शॉर्ट्स</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
</context>
<context>
    <name>ShortsFeedTopBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>शॉर्ट्स</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>आवाज़ बंद</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>आवाज़ चालू</translation>
    </message>
</context>
<context>
    <name>ShortsHomeStrip</name>
    <message>
        <source>Shorts</source>
        <translation>शॉर्ट्स</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
    <message>
        <source> new</source>
        <translation> नए</translation>
    </message>
</context>
<context>
    <name>SidebarCourseTree</name>
    <message>
        <source>Subjects</source>
        <translation>विषय</translation>
    </message>
    <message>
        <source>Online tests</source>
        <translation>ऑनलाइन टेस्ट</translation>
    </message>
    <message>
        <source>Continue lesson</source>
        <translation>लेसन जारी रखें</translation>
    </message>
</context>
<context>
    <name>SidebarFooter</name>
    <message>
        <source>Sign out of %1?</source>
        <translation>%1 से साइन आउट करें?</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>प्रोफ़ाइल बदलें</translation>
    </message>
    <message>
        <source>Coachings</source>
        <translation>कोचिंग</translation>
    </message>
</context>
<context>
    <name>SignedOutScreen</name>
    <message>
        <source>You were signed out</source>
        <translation>आप साइन आउट हो गए</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>फिर से साइन इन करें</translation>
    </message>
    <message>
        <source>You were signed out because your account was opened on another phone.</source>
        <translation>आप साइन आउट हो गए क्योंकि आपका अकाउंट किसी दूसरे फ़ोन पर खोला गया।</translation>
    </message>
    <message>
        <source>Your coaching signed you out on this phone.</source>
        <translation>आपकी कोचिंग ने इस फ़ोन पर आपको साइन आउट किया।</translation>
    </message>
    <message>
        <source>This phone was signed out from your other device.</source>
        <translation>यह फ़ोन आपके दूसरे डिवाइस से साइन आउट किया गया।</translation>
    </message>
    <message>
        <source>You are signed out on this phone.</source>
        <translation>आप इस फ़ोन पर साइन आउट हैं।</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>%1 is the coaching's name or code.</extracomment>
        <translation>%1 में</translation>
    </message>
</context>
<context>
    <name>SocialLinksRow</name>
    <message>
        <source>Follow us</source>
        <translation>हमें फ़ॉलो करें</translation>
    </message>
</context>
<context>
    <name>StartSheet</name>
    <message>
        <source>Start the test?</source>
        <translation>टेस्ट शुरू करें?</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>प्रश्न</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>Every answer is saved as you give it — a dropped connection loses nothing.</source>
        <translation>हर उत्तर तुरंत सेव होता है — नेट जाने पर भी कुछ नहीं खोता।</translation>
    </message>
    <message>
        <source>Submit at the end; you can move between questions freely.</source>
        <translation>आख़िर में जमा करें; प्रश्नों के बीच आराम से आगे-पीछे जा सकते हैं।</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>अभी शुरू करें</translation>
    </message>
</context>
<context>
    <name>StoreCourseCard</name>
    <message>
        <source>Already bought</source>
        <translation>पहले से खरीदा</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>कोर्स खोलें</translation>
    </message>
</context>
<context>
    <name>StoreCourseScreen</name>
    <message>
        <source>This course is not on sale right now.</source>
        <translation>यह कोर्स अभी बिक्री पर नहीं है।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Already bought</source>
        <translation>पहले से खरीदा</translation>
    </message>
    <message>
        <source>About this course</source>
        <translation>कोर्स के बारे में</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>आपको क्या मिलेगा</translation>
    </message>
    <message>
        <source>Notes and video lessons from %1</source>
        <translation>%1 के नोट्स और वीडियो लेसन</translation>
    </message>
    <message>
        <source>Tests with instant results and solutions</source>
        <translation>टेस्ट, तुरंत रिज़ल्ट और हल के साथ</translation>
    </message>
    <message>
        <source>Open course</source>
        <translation>कोर्स खोलें</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>स्टोर</translation>
    </message>
    <message>
        <source>Courses by %1</source>
        <translation>%1 के कोर्स</translation>
    </message>
    <message>
        <source>Every course from your coaching, including the ones you have.</source>
        <translation>आपकी कोचिंग के सभी कोर्स, जो आपके पास हैं वे भी।</translation>
    </message>
    <message>
        <source>Buy a course and start learning in minutes.</source>
        <translation>कोर्स खरीदें और कुछ ही मिनटों में पढ़ाई शुरू करें।</translation>
    </message>
    <message>
        <source>Search your courses</source>
        <translation>अपने कोर्स खोजें</translation>
    </message>
    <message>
        <source>No courses on sale yet</source>
        <translation>अभी कोई कोर्स बिक्री पर नहीं</translation>
    </message>
    <message>
        <source>Your coaching will put courses here.</source>
        <translation>आपकी कोचिंग यहाँ कोर्स रखेगी।</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Not bought</source>
        <translation>नहीं खरीदे</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>खरीदे हुए</translation>
    </message>
    <message>
        <source>Nothing matches that</source>
        <translation>कुछ नहीं मिला</translation>
    </message>
    <message>
        <source>Already a student? Sign in</source>
        <translation>पहले से छात्र हैं? साइन इन करें</translation>
    </message>
</context>
<context>
    <name>StreakCard</name>
    <message>
        <source>TODAY'S GOAL</source>
        <translation>आज का लक्ष्य</translation>
    </message>
</context>
<context>
    <name>StreakSheet</name>
    <message>
        <source>Your study streak</source>
        <translation>आपकी पढ़ाई की स्ट्रीक</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>अभी की स्ट्रीक</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>सबसे लंबी स्ट्रीक</translation>
    </message>
    <message>
        <source>A day counts when you study your goal — videos, reading, tests and live classes — or submit a test. Miss a day and one freeze a week keeps the streak going.</source>
        <translation>जिस दिन आप अपना लक्ष्य पूरा पढ़ें — वीडियो, पढ़ना, टेस्ट और लाइव क्लास — या कोई टेस्ट जमा करें, वह दिन गिना जाता है। एक दिन छूट जाए तो हफ़्ते का एक फ़्रीज़ स्ट्रीक को जारी रखता है।</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>रोज़ का लक्ष्य</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>Your coaching’s goal: %1 min</source>
        <translation>आपकी कोचिंग का लक्ष्य: %1 मिनट</translation>
    </message>
    <message>
        <source>A new goal counts from today.</source>
        <translation>नया लक्ष्य आज से गिना जाएगा।</translation>
    </message>
    <message>
        <source>Evening reminder</source>
        <translation>शाम का रिमाइंडर</translation>
    </message>
    <message>
        <source>A nudge at 8 PM when today’s goal is not met yet</source>
        <translation>रात 8 बजे याद दिलाएँ, जब आज का लक्ष्य पूरा न हुआ हो</translation>
    </message>
    <message>
        <source>Badges</source>
        <translation>बैज</translation>
    </message>
    <message>
        <source>Reached %1</source>
        <translation>%1 को मिला</translation>
    </message>
    <message>
        <source>1 day to go</source>
        <translation>1 दिन बाकी</translation>
    </message>
    <message>
        <source>%1 days to go</source>
        <translation>%1 दिन बाकी</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>लॉक</translation>
    </message>
</context>
<context>
    <name>StreakTexts</name>
    <message>
        <source>1 day</source>
        <translation>1 दिन</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 दिन</translation>
    </message>
    <message>
        <source>Start a streak today</source>
        <translation>आज से शुरुआत करें</translation>
    </message>
    <message>
        <source>Goal met — streak safe 🔥</source>
        <translation>लक्ष्य पूरा — स्ट्रीक सुरक्षित 🔥</translation>
    </message>
    <message>
        <source>%1 min more to today’s goal</source>
        <translation>आज के लक्ष्य में %1 मिनट बाकी</translation>
    </message>
    <message>
        <source>Study %1 min today to start a streak</source>
        <translation>स्ट्रीक शुरू करने के लिए आज %1 मिनट पढ़िए</translation>
    </message>
    <message>
        <source>Study %1 more min to keep your streak</source>
        <translation>स्ट्रीक बनाए रखने के लिए %1 मिनट और पढ़िए</translation>
    </message>
    <message>
        <source>1 freeze ready this week</source>
        <translation>इस हफ़्ते 1 फ़्रीज़ बाकी है</translation>
    </message>
    <message>
        <source>Freeze used this week</source>
        <translation>इस हफ़्ते का फ़्रीज़ इस्तेमाल हो गया</translation>
    </message>
    <message>
        <source>of %1 min</source>
        <translation>%1 मिनट में</translation>
    </message>
    <message>
        <source>today, done</source>
        <translation>आज, पूरा</translation>
    </message>
    <message>
        <source>done</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>freeze used</source>
        <translation>फ़्रीज़ इस्तेमाल हुआ</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>छूट गया</translation>
    </message>
    <message>
        <source>today, not done yet</source>
        <translation>आज, अभी पूरा नहीं</translation>
    </message>
    <message>
        <source>no study</source>
        <translation>पढ़ाई नहीं</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a weekday and what it was</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Streak this week: %1</source>
        <translation>इस हफ़्ते की स्ट्रीक: %1</translation>
    </message>
    <message>
        <source>%1 of %2 min today</source>
        <translation>आज %2 मिनट में से %1 मिनट</translation>
    </message>
</context>
<context>
    <name>SubjectCard</name>
    <message>
        <source>Subject %1</source>
        <translation>विषय %1</translation>
    </message>
</context>
<context>
    <name>SubjectScreen</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Units &amp; topics</source>
        <translation>यूनिट और टॉपिक</translation>
    </message>
    <message>
        <source>Subject %1</source>
        <translation>विषय %1</translation>
    </message>
</context>
<context>
    <name>SubmitSheet</name>
    <message>
        <source>Submit the test?</source>
        <translation>टेस्ट जमा करें?</translation>
    </message>
    <message>
        <source>All questions are answered.</source>
        <translation>सभी प्रश्नों के उत्तर दे दिए हैं।</translation>
    </message>
    <message>
        <source>1 question is not answered.</source>
        <translation>1 प्रश्न का उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>%1 questions are not answered.</source>
        <translation>%1 प्रश्नों के उत्तर नहीं दिए।</translation>
    </message>
    <message>
        <source>1 question is marked for review.</source>
        <translation>1 प्रश्न रिव्यू के लिए मार्क है।</translation>
    </message>
    <message>
        <source>%1 questions are marked for review.</source>
        <translation>%1 प्रश्न रिव्यू के लिए मार्क हैं।</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>उत्तर दिए</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Keep going</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>TargetSheet</name>
    <message>
        <source>Target saved</source>
        <translation>लक्ष्य सेव हो गया</translation>
    </message>
    <message>
        <source>Your target band and exam date</source>
        <translation>आपका लक्ष्य बैंड और परीक्षा की तारीख</translation>
    </message>
    <message>
        <source>No target</source>
        <translation>कोई लक्ष्य नहीं</translation>
    </message>
    <message>
        <source>Pick the exam date</source>
        <translation>परीक्षा की तारीख चुनें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>TeacherFeedbackCard</name>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>आपके फ़ीडबैक के लिए धन्यवाद!</translation>
    </message>
    <message>
        <source>Feedback for your teacher</source>
        <translation>अपने शिक्षक के लिए फ़ीडबैक</translation>
    </message>
    <message>
        <source>Your teacher</source>
        <translation>आपके शिक्षक</translation>
    </message>
    <message>
        <source>1 more teacher</source>
        <translation>1 और शिक्षक</translation>
    </message>
    <message>
        <source>%1 more teachers</source>
        <translation>%1 और शिक्षक</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Give feedback</source>
        <translation>फ़ीडबैक दें</translation>
    </message>
</context>
<context>
    <name>TeacherFeedbackSheet</name>
    <message>
        <source>Your teacher</source>
        <translation>आपके शिक्षक</translation>
    </message>
    <message>
        <source>Anonymous to your teacher: they see the scores and comments, not your name.</source>
        <translation>शिक्षक को आपका नाम नहीं दिखता: वे सिर्फ़ अंक और टिप्पणियाँ देखते हैं।</translation>
    </message>
    <message>
        <source>Anything you want to tell them? (optional)</source>
        <translation>उनसे कुछ कहना है? (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Give an overall rating first.</source>
        <translation>पहले कुल मिलाकर रेटिंग दें।</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>फ़ीडबैक भेजें</translation>
    </message>
</context>
<context>
    <name>TestCard</name>
    <message>
        <source>Live</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
</context>
<context>
    <name>TestDeskRow</name>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
</context>
<context>
    <name>TestLine</name>
    <message>
        <source>View result</source>
        <translation>रिज़ल्ट देखें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
</context>
<context>
    <name>TestsDesk</name>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>My progress</source>
        <translation>मेरी प्रगति</translation>
    </message>
    <message>
        <source>average</source>
        <translation>औसत</translation>
    </message>
    <message>
        <source>Tests taken</source>
        <translation>टेस्ट दिए</translation>
    </message>
    <message>
        <source>Tests taken: %1 of %2</source>
        <translation>टेस्ट दिए: %2 में से %1</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>सबसे अच्छा</translation>
    </message>
    <message>
        <source>Score trend</source>
        <translation>अंकों का रुझान</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>अभी कोई रिज़ल्ट नहीं</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>कुछ तय नहीं है</translation>
    </message>
    <message>
        <source>You're all caught up</source>
        <translation>सब हो गया</translation>
    </message>
</context>
<context>
    <name>TestsSection</name>
    <message>
        <source>Coming up</source>
        <translation>आगे क्या है</translation>
    </message>
    <message>
        <source>See all</source>
        <translation>सब देखें</translation>
    </message>
</context>
<context>
    <name>TestsSnapshot</name>
    <message>
        <source>Performance</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>average</source>
        <translation>औसत</translation>
    </message>
    <message>
        <source>Tests taken</source>
        <translation>टेस्ट दिए</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>सबसे अच्छा</translation>
    </message>
    <message>
        <source>Results out</source>
        <translation>रिज़ल्ट आए</translation>
    </message>
    <message>
        <source>My progress</source>
        <translation>मेरी प्रगति</translation>
    </message>
</context>
<context>
    <name>TestsTab</name>
    <message>
        <source>No tests for you yet.</source>
        <translation>अभी आपके लिए कोई टेस्ट नहीं है।</translation>
    </message>
    <message>
        <source>Your coaching will assign tests to you.</source>
        <translation>आपकी कोचिंग आपको टेस्ट देगी।</translation>
    </message>
    <message>
        <source>You're all caught up</source>
        <translation>सब हो गया</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>कुछ तय नहीं है</translation>
    </message>
    <message>
        <source>Upcoming tests show here before they open.</source>
        <translation>आने वाले टेस्ट खुलने से पहले यहाँ दिखेंगे।</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>अभी कोई रिज़ल्ट नहीं</translation>
    </message>
    <message>
        <source>Take a test and your results will show here.</source>
        <translation>टेस्ट दें, रिज़ल्ट यहाँ दिखेंगे।</translation>
    </message>
    <message>
        <source>Score trend</source>
        <translation>अंकों का रुझान</translation>
    </message>
</context>
<context>
    <name>TodayHeroTopRow</name>
    <message>
        <source>Me</source>
        <translation>मैं</translation>
    </message>
</context>
<context>
    <name>TodayPlanCard</name>
    <message>
        <source>Today’s plan</source>
        <translation>आज का प्लान</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Score trend</source>
        <translation>स्कोर ट्रेंड</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Class average</source>
        <translation>क्लास औसत</translation>
    </message>
    <message>
        <source>Topper</source>
        <translation>टॉपर</translation>
    </message>
</context>
<context>
    <name>TypingBubble</name>
    <message>
        <source>typing…</source>
        <translation>टाइप कर रहे हैं…</translation>
    </message>
</context>
<context>
    <name>UploadProgressCard</name>
    <message>
        <source>Stop sending?</source>
        <translation>भेजना रोकें?</translation>
    </message>
    <message>
        <source>Stop sending</source>
        <translation>भेजना रोकें</translation>
    </message>
    <message>
        <source>This video will not reach your coaching. You can record a new one if the request is still open.</source>
        <translation>यह वीडियो आपकी कोचिंग तक नहीं पहुँचेगा। अगर अनुरोध अभी खुला है तो आप नया रिकॉर्ड कर सकते हैं।</translation>
    </message>
    <message>
        <source>Keep sending</source>
        <translation>भेजते रहें</translation>
    </message>
    <message>
        <source>You can leave this screen — sending goes on, and picks up again if the app is closed.</source>
        <translation>आप यह स्क्रीन छोड़ सकते हैं — भेजना जारी रहेगा, और ऐप बंद होने पर फिर से शुरू होगा।</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
</context>
<context>
    <name>VideoControlBar</name>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 सेकंड पीछे</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>10 सेकंड आगे</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>पूरी स्क्रीन बंद करें</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>पूरी स्क्रीन</translation>
    </message>
</context>
<context>
    <name>VideoControls</name>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
</context>
<context>
    <name>VideoDownloadAction</name>
    <message>
        <source>Downloading. Watch it offline from Profile › Downloads.</source>
        <translation>डाउनलोड हो रहा है। इसे प्रोफ़ाइल › डाउनलोड से ऑफ़लाइन देखें।</translation>
    </message>
</context>
<context>
    <name>VideoRequestCard</name>
    <message>
        <source>Video request</source>
        <translation>वीडियो अनुरोध</translation>
    </message>
    <message>
        <source>Recorded only with the app's camera, and sent to your coaching's staff only.</source>
        <translation>सिर्फ़ ऐप के कैमरे से रिकॉर्ड होता है, और सिर्फ़ आपकी कोचिंग के स्टाफ़ को भेजा जाता है।</translation>
    </message>
</context>
<context>
    <name>VideoRequestHomeCard</name>
    <message>
        <source>Video request</source>
        <translation>वीडियो अनुरोध</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
</context>
<context>
    <name>VideoRequestScreen</name>
    <message>
        <source>Video request</source>
        <translation>वीडियो अनुरोध</translation>
    </message>
    <message>
        <source>Withdraw your video?</source>
        <translation>अपना वीडियो वापस लें?</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>वापस लें</translation>
    </message>
    <message>
        <source>Your coaching will not see it, and you have no tries left for this request.</source>
        <translation>आपकी कोचिंग इसे नहीं देखेगी, और इस अनुरोध के लिए आपके पास कोई प्रयास बाकी नहीं है।</translation>
    </message>
    <message>
        <source>Your coaching will not see it. You can record a new one while the request is open.</source>
        <translation>आपकी कोचिंग इसे नहीं देखेगी। अनुरोध खुला रहने तक आप नया रिकॉर्ड कर सकते हैं।</translation>
    </message>
    <message>
        <source>Take back your permission?</source>
        <translation>अपनी अनुमति वापस लें?</translation>
    </message>
    <message>
        <source>Take back permission</source>
        <translation>अनुमति वापस लें</translation>
    </message>
    <message>
        <source>Your coaching may no longer use this video in new posts. Your coaching will see that you took it back.</source>
        <translation>आपकी कोचिंग अब नई पोस्ट में इस वीडियो का उपयोग नहीं कर सकेगी। कोचिंग देख पाएगी कि आपने अनुमति वापस ली है।</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>मेरा वीडियो</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>फिर से रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>This request is closed. Videos can no longer be sent.</source>
        <translation>यह अनुरोध बंद हो गया है। अब वीडियो नहीं भेजे जा सकते।</translation>
    </message>
    <message>
        <source>You have used all your tries for this request.</source>
        <translation>आपने इस अनुरोध के सारे प्रयास कर लिए हैं।</translation>
    </message>
</context>
<context>
    <name>VideoRequestsScreen</name>
    <message>
        <source>Video requests</source>
        <translation>वीडियो अनुरोध</translation>
    </message>
    <message>
        <source>No video requests</source>
        <translation>कोई वीडियो अनुरोध नहीं</translation>
    </message>
    <message>
        <source>When your coaching asks you to record a video, it shows here.</source>
        <translation>जब आपकी कोचिंग आपसे वीडियो रिकॉर्ड करने को कहेगी, वह यहाँ दिखेगा।</translation>
    </message>
    <message>
        <source>Your coaching asks for these videos. Record them with the app's camera; they go to your coaching's staff only.</source>
        <translation>ये वीडियो आपकी कोचिंग ने माँगे हैं। इन्हें ऐप के कैमरे से रिकॉर्ड करें; ये सिर्फ़ कोचिंग के स्टाफ़ को जाते हैं।</translation>
    </message>
</context>
<context>
    <name>VideoRipple</name>
    <message>
        <source> s</source>
        <translation> सेकंड</translation>
    </message>
</context>
<context>
    <name>VideoSettingsButton</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>गति</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>क्वालिटी</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
</context>
<context>
    <name>WeakTopics</name>
    <message>
        <source>Every topic is strong — well done!</source>
        <translation>हर टॉपिक मज़बूत है — शाबाश!</translation>
    </message>
    <message>
        <source>Work on these</source>
        <translation>इन पर मेहनत करें</translation>
    </message>
    <message>
        <source>Study it</source>
        <translation>पढ़ें</translation>
    </message>
</context>
<context>
    <name>YoutubeScreen</name>
    <message>
        <source>Disconnect YouTube?</source>
        <translation>YouTube हटाएं?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>हटाएं</translation>
    </message>
    <message>
        <source>New likes and comments stay in the app. What you already posted stays on YouTube — remove it there if you want.</source>
        <translation>नए लाइक और कमेंट ऐप में ही रहेंगे। जो आप पहले पोस्ट कर चुके हैं वह YouTube पर रहेगा — चाहें तो वहाँ से हटा दें।</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>जुड़ा नहीं है</translation>
    </message>
    <message>
        <source>Connection expired — connect again</source>
        <translation>कनेक्शन खत्म हो गया — फिर से जोड़ें</translation>
    </message>
    <message>
        <source>Connect your own YouTube account and your likes and comments on YouTube lessons also go to YouTube, under your name. Your tutor still sees every comment here.</source>
        <translation>अपना YouTube अकाउंट जोड़ें, तो YouTube लेसन पर आपके लाइक और कमेंट आपके नाम से YouTube पर भी जाएंगे। आपके टीचर हर कमेंट यहाँ भी देखते रहेंगे।</translation>
    </message>
    <message>
        <source>Comments on YouTube are public: anyone can see them with your Google account name and photo. Likes are saved on your account.</source>
        <translation>YouTube पर कमेंट सबके लिए खुले होते हैं: कोई भी उन्हें आपके Google अकाउंट के नाम और फ़ोटो के साथ देख सकता है। लाइक आपके अकाउंट में सेव होते हैं।</translation>
    </message>
    <message>
        <source>YouTube needs you to be 13 or older, and to have your parent's permission if you are under 18.</source>
        <translation>YouTube के लिए आपकी उम्र 13 साल या ज़्यादा होनी चाहिए, और 18 से कम हो तो माता-पिता की अनुमति ज़रूरी है।</translation>
    </message>
    <message>
        <source>YouTube lessons need it. You can disconnect at any time — YouTube lessons then ask again. Your password never reaches us.</source>
        <translation>YouTube लेसन के लिए यह ज़रूरी है। आप कभी भी हटा सकते हैं — फिर YouTube लेसन दोबारा पूछेंगे। आपका पासवर्ड हम तक कभी नहीं आता।</translation>
    </message>
    <message>
        <source>Connecting YouTube is not available in this app yet.</source>
        <translation>इस ऐप में अभी YouTube जोड़ना उपलब्ध नहीं है।</translation>
    </message>
</context>
<context>
    <name>qv::Assignments</name>
    <message>
        <source>Missed</source>
        <translation>छूट गया</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>जमा किया</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>जाँचा गया</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>दोबारा करें</translation>
    </message>
    <message>
        <source>To hand in</source>
        <translation>जमा करना है</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>अंतिम समय %1</translation>
    </message>
    <message>
        <source>Assignment due soon</source>
        <translation>असाइनमेंट जल्द जमा करना है</translation>
    </message>
    <message>
        <source>%1 assignments due soon</source>
        <translation>%1 असाइनमेंट जल्द जमा करने हैं</translation>
    </message>
    <message>
        <source>At most %1 pages.</source>
        <translation>अधिकतम %1 पेज।</translation>
    </message>
    <message>
        <source>A PDF can be up to 10 MB.</source>
        <translation>PDF अधिकतम 10 MB की हो सकती है।</translation>
    </message>
    <message>
        <source>This photo could not be read. Try another one.</source>
        <translation>यह फ़ोटो पढ़ी नहीं जा सकी। कोई दूसरी आज़माएँ।</translation>
    </message>
    <message>
        <source>Stop the recording first.</source>
        <translation>पहले रिकॉर्डिंग रोकें।</translation>
    </message>
    <message>
        <source>Record your answer first.</source>
        <translation>पहले अपना उत्तर रिकॉर्ड करें।</translation>
    </message>
    <message>
        <source>Write your answer first.</source>
        <translation>पहले अपना उत्तर लिखें।</translation>
    </message>
    <message>
        <source>Add the photos of your pages or a PDF first.</source>
        <translation>पहले अपने पेजों की फ़ोटो या PDF जोड़ें।</translation>
    </message>
    <message>
        <source>A recording is not sent yet. Send it again or delete it.</source>
        <translation>एक रिकॉर्डिंग अभी भेजी नहीं गई है। उसे फिर से भेजें या हटा दें।</translation>
    </message>
    <message>
        <source>Handed in. Your teacher will check it.</source>
        <translation>जमा हो गया। शिक्षक इसे जाँचेंगे।</translation>
    </message>
    <message>
        <source>Allow the microphone to record your answer.</source>
        <translation>उत्तर रिकॉर्ड करने के लिए माइक्रोफ़ोन की अनुमति दें।</translation>
    </message>
    <message>
        <source>Read the cue card above. You get %1 seconds to prepare, then speak for up to %2.</source>
        <translation>ऊपर क्यू कार्ड पढ़ें। तैयारी के लिए %1 सेकंड मिलेंगे, फिर अधिकतम %2 बोलें।</translation>
    </message>
    <message>
        <source>Record your answer. Each recording can be up to %1; you can add up to %2.</source>
        <translation>अपना उत्तर रिकॉर्ड करें। हर रिकॉर्डिंग अधिकतम %1 की हो सकती है; आप %2 तक जोड़ सकते हैं।</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>रिकॉर्डिंग %1</translation>
    </message>
    <message>
        <source>Prepare: %1</source>
        <translation>तैयारी: %1</translation>
    </message>
    <message>
        <source>%1 words · %2 asked</source>
        <translation>%1 शब्द · %2 चाहिए</translation>
    </message>
    <message>
        <source>Handed in %1</source>
        <translation>%1 को जमा किया</translation>
    </message>
    <message>
        <source>Out of %1</source>
        <translation>%1 में से</translation>
    </message>
    <message>
        <source>IELTS Writing Task %1</source>
        <translation>IELTS राइटिंग टास्क %1</translation>
    </message>
    <message>
        <source>IELTS Speaking Part %1</source>
        <translation>IELTS स्पीकिंग पार्ट %1</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>बैंड %1</translation>
    </message>
    <message>
        <source>1 earlier hand-in</source>
        <translation>पहले 1 बार जमा किया</translation>
    </message>
    <message>
        <source>%1 earlier hand-ins</source>
        <translation>पहले %1 बार जमा किया</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>कोई पेज नहीं</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 पेज</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 पेज</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>देर से</translation>
    </message>
    <message>
        <source>Late hand-in allowed</source>
        <translation>देर से जमा कर सकते हैं</translation>
    </message>
    <message>
        <source>Your teacher asked you to do it again</source>
        <translation>शिक्षक ने दोबारा करने को कहा</translation>
    </message>
</context>
<context>
    <name>qv::AttemptScreenController</name>
    <message>
        <source>Time is up. Your test was submitted.</source>
        <translation>समय पूरा हुआ। आपका टेस्ट जमा हो गया।</translation>
    </message>
    <message>
        <source>Submitted. Your result will show when your coaching releases it.</source>
        <translation>जमा हो गया। कोचिंग के जारी करने पर रिज़ल्ट दिखेगा।</translation>
    </message>
</context>
<context>
    <name>qv::Attendance</name>
    <message>
        <source>Absent</source>
        <translation>अनुपस्थित</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>देर से</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>उपस्थित</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>दर्ज</translation>
    </message>
</context>
<context>
    <name>qv::BrainBreak</name>
    <message>
        <source>No scored games left today</source>
        <translation>आज के स्कोर वाले खेल पूरे</translation>
    </message>
    <message>
        <source>1 scored game left today</source>
        <translation>आज 1 स्कोर वाला खेल बाक़ी</translation>
    </message>
    <message>
        <source>%1 scored games left today</source>
        <translation>आज %1 स्कोर वाले खेल बाक़ी</translation>
    </message>
    <message>
        <source>Games are closed now (%1)</source>
        <translation>अभी खेल बंद हैं (%1)</translation>
    </message>
    <message>
        <source>Back at %1</source>
        <translation>%1 पर फिर खुलेंगे</translation>
    </message>
    <message>
        <source>No best yet</source>
        <translation>अभी कोई रिकॉर्ड नहीं</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>सबसे अच्छा %1</translation>
    </message>
</context>
<context>
    <name>qv::BuyBar</name>
    <message>
        <source>Join for free</source>
        <translation>मुफ़्त जुड़ें</translation>
    </message>
    <message>
        <source>Buy now</source>
        <translation>अभी खरीदें</translation>
    </message>
</context>
<context>
    <name>qv::Certificates</name>
    <message>
        <source>
Check it here: %1</source>
        <translation>
यहाँ जाँचें: %1</translation>
    </message>
    <message>
        <source>Issued on %1</source>
        <translation>%1 को जारी</translation>
    </message>
    <message>
        <source>Your certificate for this course is ready.</source>
        <translation>इस कोर्स का आपका प्रमाण पत्र तैयार है।</translation>
    </message>
    <message>
        <source>Saved to %1: %2</source>
        <translation>%1 में सेव हुआ: %2</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>सेव हुआ: %1</translation>
    </message>
    <message>
        <source>Couldn't open the certificate. Pull down to refresh, then try again.</source>
        <translation>प्रमाण पत्र नहीं खुल सका। नीचे खींचकर रीफ़्रेश करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message>
        <source>Couldn't save the certificate. Try again, or use Share to keep it.</source>
        <translation>प्रमाण पत्र सेव नहीं हो सका। दोबारा कोशिश करें, या इसे रखने के लिए शेयर करें।</translation>
    </message>
    <message>
        <source>The PDF isn't ready yet, so the printable certificate opened. Use Print → Save as PDF to keep it.</source>
        <translation>PDF अभी तैयार नहीं है, इसलिए छापने लायक प्रमाण पत्र खुला है। इसे रखने के लिए प्रिंट → PDF के रूप में सेव करें चुनें।</translation>
    </message>
    <message>
        <source>Verification link copied</source>
        <translation>सत्यापन लिंक कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>qv::ChallengeCard</name>
    <message>
        <source>%1 · %2 s · ends in %3</source>
        <translation>%1 · %2 सेकंड · %3 में ख़त्म</translation>
    </message>
    <message>
        <source>%1 questions · %2 s each · ends in %3</source>
        <translation>%1 प्रश्न · हर एक %2 सेकंड · %3 में ख़त्म</translation>
    </message>
    <message>
        <source>%1 challenges open</source>
        <translation>%1 चैलेंज खुले हैं</translation>
    </message>
    <message>
        <source>⚡ Daily Challenge is live</source>
        <translation>⚡ डेली चैलेंज लाइव है</translation>
    </message>
    <message>
        <source>Your rank: #%1</source>
        <translation>आपकी रैंक: #%1</translation>
    </message>
    <message>
        <source>Play to get on the leaderboard</source>
        <translation>लीडरबोर्ड पर आने के लिए खेलें</translation>
    </message>
    <message>
        <source>Next challenge at %1</source>
        <translation>अगला चैलेंज %1 बजे</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>%1 में शुरू</translation>
    </message>
</context>
<context>
    <name>qv::ChallengePlay</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>प्रश्न %1 / %2</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>सही!</translation>
    </message>
    <message>
        <source>Time's up!</source>
        <translation>समय ख़त्म!</translation>
    </message>
    <message>
        <source>Not quite</source>
        <translation>सही नहीं</translation>
    </message>
    <message>
        <source>Speed bonus +%1</source>
        <translation>तेज़ी का बोनस +%1</translation>
    </message>
    <message>
        <source>Streak ×%1</source>
        <translation>लय ×%1</translation>
    </message>
    <message>
        <source>%1 in a row</source>
        <translation>लगातार %1</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%2 में से %1 सही</translation>
    </message>
    <message>
        <source>This round could not be counted: %1</source>
        <translation>यह राउंड गिना नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Game score %1 × %2 = %3 points</source>
        <translation>खेल स्कोर %1 × %2 = %3 अंक</translation>
    </message>
    <message>
        <source>A relax game — no points, just a fresh mind.</source>
        <translation>आराम का खेल — अंक नहीं, बस ताज़ा दिमाग़।</translation>
    </message>
    <message>
        <source>You left the app, so this challenge ended here. What you answered counts.</source>
        <translation>आपने ऐप छोड़ा, इसलिए यह चैलेंज यहीं ख़त्म हो गया। आपके दिए जवाब गिने गए।</translation>
    </message>
    <message>
        <source>Best streak %1</source>
        <translation>सबसे लंबी लय %1</translation>
    </message>
    <message>
        <source>Your rank: #%1</source>
        <translation>आपकी रैंक: #%1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>अगला: %1</translation>
    </message>
</context>
<context>
    <name>qv::Challenges</name>
    <message>
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message>
        <source>Prize money</source>
        <translation>इनाम राशि</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>ट्रॉफ़ी</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>बैज</translation>
    </message>
    <message>
        <source>Discount coupon</source>
        <translation>डिस्काउंट कूपन</translation>
    </message>
    <message>
        <source>1:1 call</source>
        <translation>1:1 कॉल</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>प्रमाण पत्र</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>इनाम</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>जीतें:</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 दिन बाक़ी</translation>
    </message>
    <message>
        <source>Starts in %1 days</source>
        <translation>%1 दिन में शुरू</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>ख़त्म</translation>
    </message>
    <message>
        <source>🏆 You won #%1!</source>
        <translation>🏆 आपने #%1 जीता!</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 अंक</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
</context>
<context>
    <name>qv::Chat</name>
    <message>
        <source>Load earlier messages</source>
        <translation>पुराने संदेश देखें</translation>
    </message>
    <message>
        <source>No messages match.</source>
        <translation>कोई संदेश नहीं मिला।</translation>
    </message>
    <message>
        <source>Ask your first doubt. Add a photo of the question if it helps.</source>
        <translation>अपना पहला डाउट पूछें। चाहें तो सवाल की फ़ोटो जोड़ें।</translation>
    </message>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>अभी कोई संदेश नहीं। नमस्ते कहें!</translation>
    </message>
    <message>
        <source>Chat requested</source>
        <translation>चैट का अनुरोध</translation>
    </message>
    <message>
        <source>Chat requested: %1</source>
        <translation>चैट का अनुरोध: %1</translation>
    </message>
    <message>
        <source>Request accepted — you can chat now</source>
        <translation>अनुरोध स्वीकार — अब आप चैट कर सकते हैं</translation>
    </message>
    <message>
        <source>Request declined</source>
        <translation>अनुरोध अस्वीकार</translation>
    </message>
    <message>
        <source>Chat closed</source>
        <translation>चैट बंद हुई</translation>
    </message>
    <message>
        <source>Closed by your coaching</source>
        <translation>आपकी कोचिंग ने बंद की</translation>
    </message>
    <message>
        <source>Chat ended — no reply within 24 hours</source>
        <translation>चैट खत्म — 24 घंटे में जवाब नहीं आया</translation>
    </message>
    <message>
        <source>Group created</source>
        <translation>ग्रुप बनाया गया</translation>
    </message>
    <message>
        <source>%1 was added</source>
        <translation>%1 जोड़े गए</translation>
    </message>
    <message>
        <source>%1 was removed</source>
        <translation>%1 हटाए गए</translation>
    </message>
    <message>
        <source>%1 is now an admin</source>
        <translation>%1 अब एडमिन हैं</translation>
    </message>
    <message>
        <source>%1 is no longer an admin</source>
        <translation>%1 अब एडमिन नहीं हैं</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ने ग्रुप छोड़ा</translation>
    </message>
    <message>
        <source>Only admins can send messages now</source>
        <translation>अब सिर्फ़ एडमिन संदेश भेज सकते हैं</translation>
    </message>
    <message>
        <source>Everyone can send messages now</source>
        <translation>अब सभी संदेश भेज सकते हैं</translation>
    </message>
    <message>
        <source>This chat ended because nobody replied within 24 hours. Send a new request to talk again.</source>
        <translation>24 घंटे में जवाब न आने से यह चैट खत्म हो गई। फिर से बात करने के लिए नया अनुरोध भेजें।</translation>
    </message>
    <message>
        <source>This request was declined.</source>
        <translation>यह अनुरोध अस्वीकार कर दिया गया।</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept your request.</source>
        <translation>%1 के अनुरोध स्वीकार करने का इंतज़ार है।</translation>
    </message>
    <message>
        <source>This chat is closed. Send a new request to talk again.</source>
        <translation>यह चैट बंद है। फिर से बात करने के लिए नया अनुरोध भेजें।</translation>
    </message>
    <message>
        <source>Chat between students opens at %1.</source>
        <translation>छात्रों के बीच चैट %1 पर खुलेगी।</translation>
    </message>
    <message>
        <source>Your coaching has paused your chats with other students.</source>
        <translation>आपकी कोचिंग ने दूसरे छात्रों से आपकी चैट रोक दी है।</translation>
    </message>
    <message>
        <source>Only admins can send messages</source>
        <translation>सिर्फ़ एडमिन संदेश भेज सकते हैं</translation>
    </message>
    <message>
        <source>Accept the chat rules to write here.</source>
        <translation>यहाँ लिखने के लिए चैट के नियम स्वीकार करें।</translation>
    </message>
    <message>
        <source>Your coaching has turned this chat off.</source>
        <translation>आपकी कोचिंग ने यह चैट बंद कर रखी है।</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>यह संदेश हटा दिया गया</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>आप: %1</translation>
    </message>
    <message>
        <source>%1h left</source>
        <translation>%1 घंटे बाकी</translation>
    </message>
    <message>
        <source>%1 min left</source>
        <translation>%1 मिनट बाकी</translation>
    </message>
</context>
<context>
    <name>qv::ChatInfo</name>
    <message>
        <source>Group</source>
        <translation>ग्रुप</translation>
    </message>
    <message>
        <source>Report group</source>
        <translation>ग्रुप रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>%1 को रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>%1 को बनाया गया</translation>
    </message>
    <message>
        <source>Created by %1 on %2</source>
        <translation>%1 ने %2 को बनाया</translation>
    </message>
</context>
<context>
    <name>qv::ChatLook</name>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>This message was deleted</source>
        <translation>यह संदेश हटा दिया गया</translation>
    </message>
</context>
<context>
    <name>qv::ChatRoom</name>
    <message>
        <source>Doubts</source>
        <translation>डाउट</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 सदस्य</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 सदस्य</translation>
    </message>
    <message>
        <source>%1 is typing…</source>
        <translation>%1 टाइप कर रहे हैं…</translation>
    </message>
    <message>
        <source>typing…</source>
        <translation>टाइप कर रहे हैं…</translation>
    </message>
    <message>
        <source>online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>Ask your tutors — they answer here</source>
        <translation>अपने ट्यूटर से पूछें — वे यहीं जवाब देंगे</translation>
    </message>
    <message>
        <source>Group info</source>
        <translation>ग्रुप की जानकारी</translation>
    </message>
    <message>
        <source>Chat info</source>
        <translation>चैट जानकारी</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Media and documents</source>
        <translation>मीडिया और दस्तावेज़</translation>
    </message>
    <message>
        <source>Muted — change</source>
        <translation>म्यूट है — बदलें</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>सूचनाएँ म्यूट करें</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 को ब्लॉक करें</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>%1 को अनब्लॉक करें</translation>
    </message>
    <message>
        <source>Report chat</source>
        <translation>चैट रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Close chat</source>
        <translation>चैट बंद करें</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>ग्रुप छोड़ें</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>जवाब दें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>पिन हटाएँ</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Mute notifications for</source>
        <translation>सूचनाएँ म्यूट करें</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 घंटे</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 हफ़्ता</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>हमेशा</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>आवाज़ चालू करें</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>%1 को ब्लॉक करें?</translation>
    </message>
    <message>
        <source>This chat closes and neither of you can send the other a request.</source>
        <translation>यह चैट बंद हो जाएगी और आप दोनों एक-दूसरे को अनुरोध नहीं भेज पाएँगे।</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>Unblock %1?</source>
        <translation>%1 को अनब्लॉक करें?</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message>
        <source>Close this chat?</source>
        <translation>यह चैट बंद करें?</translation>
    </message>
    <message>
        <source>Neither of you can write here any more. To talk again, one of you sends a new request.</source>
        <translation>आप दोनों यहाँ अब नहीं लिख पाएँगे। फिर से बात करने के लिए किसी एक को नया अनुरोध भेजना होगा।</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>%1 छोड़ें?</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>यह संदेश हटाएँ?</translation>
    </message>
    <message>
        <source>It is deleted for everyone in the chat. Your coaching still keeps a record.</source>
        <translation>यह चैट में सबके लिए हट जाएगा। आपकी कोचिंग के पास इसका रिकॉर्ड रहेगा।</translation>
    </message>
    <message>
        <source>%1 is blocked</source>
        <translation>%1 ब्लॉक हो गए</translation>
    </message>
    <message>
        <source>%1 is unblocked</source>
        <translation>%1 अनब्लॉक हो गए</translation>
    </message>
    <message>
        <source>Reported. Your coaching will look into it.</source>
        <translation>रिपोर्ट हो गई। आपकी कोचिंग इसे देखेगी।</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>%1 wants to chat with you</source>
        <translation>%1 आपसे चैट करना चाहते हैं</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept your request.</source>
        <translation>%1 के अनुरोध स्वीकार करने का इंतज़ार है।</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>कैमरा</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Photos up to %1, PDFs up to %2</source>
        <translation>फ़ोटो %1 तक, PDF %2 तक</translation>
    </message>
    <message>
        <source>A PDF can be up to %1.</source>
        <translation>PDF अधिकतम %1 हो सकती है।</translation>
    </message>
    <message>
        <source>A photo can be up to %1.</source>
        <translation>फ़ोटो अधिकतम %1 हो सकती है।</translation>
    </message>
    <message>
        <source>This photo could not be read. Try another one.</source>
        <translation>यह फ़ोटो पढ़ी नहीं जा सकी। कोई दूसरी आज़माएँ।</translation>
    </message>
</context>
<context>
    <name>qv::ChatsList</name>
    <message>
        <source>Ask your tutors — they answer here</source>
        <translation>अपने ट्यूटर से पूछें — वे यहीं जवाब देंगे</translation>
    </message>
    <message>
        <source>Doubts</source>
        <translation>डाउट</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>अनुरोध भेजा</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>बंद हो गया</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>समाप्त</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>अस्वीकार</translation>
    </message>
    <message>
        <source>typing…</source>
        <translation>टाइप कर रहे हैं…</translation>
    </message>
    <message>
        <source>%1 is typing…</source>
        <translation>%1 टाइप कर रहे हैं…</translation>
    </message>
</context>
<context>
    <name>qv::Checkout</name>
    <message>
        <source>Welcome gift: %1 — find it in Profile → Coupons.</source>
        <translation>स्वागत तोहफ़ा: %1 — प्रोफ़ाइल → कूपन में देखें।</translation>
    </message>
    <message>
        <source>Coupon %1</source>
        <translation>कूपन %1</translation>
    </message>
    <message>
        <source>This is %1's referral code — get %2 on your first course.</source>
        <translation>यह %1 का रेफ़रल कोड है — पहले कोर्स पर %2 पाएँ।</translation>
    </message>
    <message>
        <source>the coaching</source>
        <translation>कोचिंग</translation>
    </message>
    <message>
        <source>I allow %1 to use my name, photo and result for promotion</source>
        <translation>मैं %1 को प्रचार के लिए मेरा नाम, फ़ोटो और परिणाम उपयोग करने की अनुमति देता/देती हूँ</translation>
    </message>
    <message>
        <source>Payments open in the phone app.</source>
        <translation>भुगतान फ़ोन ऐप में होता है।</translation>
    </message>
    <message>
        <source>We could not confirm the payment yet. If money was taken, the course opens within a few minutes.</source>
        <translation>भुगतान की पुष्टि अभी नहीं हुई। पैसा कटा है तो कुछ मिनट में कोर्स खुल जाएगा।</translation>
    </message>
    <message>
        <source>The payment failed, so the course was not added. You can try again.</source>
        <translation>भुगतान नहीं हो पाया, इसलिए कोर्स नहीं जुड़ा। आप फिर से कोशिश कर सकते हैं।</translation>
    </message>
    <message>
        <source>Opening payment…</source>
        <translation>भुगतान खुल रहा है…</translation>
    </message>
    <message>
        <source>Confirming your payment…</source>
        <translation>भुगतान की पुष्टि हो रही है…</translation>
    </message>
    <message>
        <source>Pay %1</source>
        <translation>%1 भुगतान करें</translation>
    </message>
    <message>
        <source>Join for free</source>
        <translation>मुफ़्त जुड़ें</translation>
    </message>
</context>
<context>
    <name>qv::CoachingName</name>
    <message>
        <source>Coaching</source>
        <translation>कोचिंग</translation>
    </message>
</context>
<context>
    <name>qv::CommentSafety</name>
    <message>
        <source>Reported. You won't see this comment again, and your coaching will look into it.</source>
        <translation>रिपोर्ट हो गया। यह कमेंट अब आपको नहीं दिखेगा, आपकी कोचिंग इसे देखेगी।</translation>
    </message>
    <message>
        <source>%1 is blocked</source>
        <translation>%1 ब्लॉक हो गए</translation>
    </message>
</context>
<context>
    <name>qv::Corner</name>
    <message>
        <source>1 test for this course</source>
        <translation>इस कोर्स के 1 टेस्ट</translation>
    </message>
    <message>
        <source>%1 tests for this course</source>
        <translation>इस कोर्स के %1 टेस्ट</translation>
    </message>
    <message>
        <source>Nothing to hand in</source>
        <translation>कुछ जमा नहीं करना</translation>
    </message>
    <message>
        <source>1 to hand in</source>
        <translation>1 जमा करना है</translation>
    </message>
    <message>
        <source>%1 to hand in</source>
        <translation>%1 जमा करने हैं</translation>
    </message>
    <message>
        <source>Your notes from every lesson, by topic.</source>
        <translation>हर लेक्चर के आपके नोट्स, टॉपिक के हिसाब से।</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 नोट्स</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 नोट्स</translation>
    </message>
    <message>
        <source>Online tests</source>
        <translation>ऑनलाइन टेस्ट</translation>
    </message>
    <message>
        <source>Course timetable</source>
        <translation>कोर्स टाइमटेबल</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>असाइनमेंट</translation>
    </message>
    <message>
        <source>Course notes</source>
        <translation>कोर्स नोट्स</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>संसाधन</translation>
    </message>
    <message>
        <source>Syllabus, forms and more.</source>
        <translation>सिलेबस, फ़ॉर्म और बहुत कुछ।</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>टाइमटेबल</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>हाज़िरी</translation>
    </message>
    <message>
        <source>%1% present</source>
        <translation>%1% उपस्थित</translation>
    </message>
</context>
<context>
    <name>qv::Coupons</name>
    <message>
        <source>Offer</source>
        <comment>coupon source pill</comment>
        <translation>ऑफ़र</translation>
    </message>
    <message>
        <source>Personal</source>
        <comment>coupon source pill</comment>
        <translation>आपके लिए</translation>
    </message>
    <message>
        <source>🏆 Reward</source>
        <comment>coupon source pill</comment>
        <translation>🏆 इनाम</translation>
    </message>
    <message>
        <source>🎁 Referral</source>
        <comment>coupon source pill</comment>
        <translation>🎁 रेफ़रल</translation>
    </message>
    <message>
        <source>Used</source>
        <comment>a used coupon's pill</comment>
        <translation>इस्तेमाल हुआ</translation>
    </message>
    <message>
        <source>Expired</source>
        <comment>an expired coupon's pill</comment>
        <translation>ख़त्म</translation>
    </message>
    <message>
        <source>On %1</source>
        <comment>the courses a coupon is for, %1 = titles</comment>
        <translation>%1 पर</translation>
    </message>
    <message>
        <source>Any course</source>
        <comment>a coupon for every course</comment>
        <translation>कोई भी कोर्स</translation>
    </message>
    <message>
        <source>No expiry</source>
        <comment>coupon expiry</comment>
        <translation>कोई आख़िरी तारीख़ नहीं</translation>
    </message>
    <message>
        <source>Expired %1</source>
        <comment>coupon expiry, %1 = the date</comment>
        <translation>%1 को ख़त्म हुआ</translation>
    </message>
    <message>
        <source>Expires today</source>
        <comment>coupon expiry</comment>
        <translation>आज ख़त्म होगा</translation>
    </message>
    <message>
        <source>Expires tomorrow</source>
        <comment>coupon expiry</comment>
        <translation>कल ख़त्म होगा</translation>
    </message>
    <message>
        <source>Expires in %1 days</source>
        <comment>coupon expiry, %1 = days (2 or more)</comment>
        <translation>%1 दिन में ख़त्म होगा</translation>
    </message>
    <message>
        <source>%1 uses left</source>
        <comment>coupon uses, %1 = count (2 or more)</comment>
        <translation>%1 बार और</translation>
    </message>
    <message>
        <source>Give %1, get %2</source>
        <comment>referral rewards, %1 = the friend's discount, %2 = the student's</comment>
        <translation>%1 दें, %2 पाएँ</translation>
    </message>
    <message>
        <source>Code copied</source>
        <translation>कोड कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>qv::Courses</name>
    <message>
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message>
        <source>Watch recording</source>
        <translation>रिकॉर्डिंग देखें</translation>
    </message>
    <message>
        <source>This class has ended</source>
        <translation>यह क्लास समाप्त हो गई</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>%1 शुरू</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1% पूरा</translation>
    </message>
    <message>
        <source>1 sub-topic</source>
        <translation>1 सब-टॉपिक</translation>
    </message>
    <message>
        <source>%1 sub-topics</source>
        <translation>%1 सब-टॉपिक</translation>
    </message>
</context>
<context>
    <name>qv::Devices</name>
    <message>
        <source>Web portal</source>
        <translation>वेब पोर्टल</translation>
    </message>
    <message>
        <source>Older app</source>
        <translation>पुराना ऐप</translation>
    </message>
    <message>
        <source>Windows computer</source>
        <translation>Windows कंप्यूटर</translation>
    </message>
    <message>
        <source>Linux computer</source>
        <translation>Linux कंप्यूटर</translation>
    </message>
    <message>
        <source>Other device</source>
        <translation>दूसरा डिवाइस</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>यह कंप्यूटर</translation>
    </message>
    <message>
        <source>This phone</source>
        <translation>यह फ़ोन</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 डिवाइस</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 डिवाइस</translation>
    </message>
    <message>
        <source>Your coaching allows %1 at a time. Signing in on another one signs out the device you used least recently.</source>
        <extracomment>%1 is the count phrase ("2 devices").</extracomment>
        <translation>आपकी कोचिंग एक समय में %1 की अनुमति देती है। किसी और डिवाइस पर साइन इन करने से सबसे कम हाल में इस्तेमाल हुआ डिवाइस साइन आउट हो जाता है।</translation>
    </message>
    <message>
        <source>Sign out %1?</source>
        <extracomment>%1 is the device's name.</extracomment>
        <translation>%1 साइन आउट करें?</translation>
    </message>
    <message>
        <source>Device signed out.</source>
        <translation>डिवाइस साइन आउट हो गया।</translation>
    </message>
</context>
<context>
    <name>qv::Discount</name>
    <message>
        <source>%1 off</source>
        <comment>flat discount, %1 = rupees</comment>
        <translation>%1 की छूट</translation>
    </message>
    <message>
        <source>%1% off</source>
        <comment>percent discount, %1 = percent</comment>
        <translation>%1% छूट</translation>
    </message>
    <message>
        <source>%1% off up to %2</source>
        <comment>capped percent discount, %1 = percent, %2 = rupees</comment>
        <translation>%1% छूट, %2 तक</translation>
    </message>
    <message>
        <source>Welcome gift: %1 — find it in Profile → Coupons.</source>
        <comment>%1 = the gift coupon's discount</comment>
        <translation>स्वागत तोहफ़ा: %1 — प्रोफ़ाइल → कूपन में देखें।</translation>
    </message>
</context>
<context>
    <name>qv::Downloads</name>
    <message>
        <source>Download</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>This download is damaged</source>
        <translation>यह डाउनलोड खराब हो गया है</translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <translation>डाउनलोड %1%</translation>
    </message>
    <message>
        <source>Waiting for the internet</source>
        <translation>इंटरनेट का इंतज़ार</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>डाउनलोड नहीं हुआ</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>डाउनलोड हो गया</translation>
    </message>
</context>
<context>
    <name>qv::Exams</name>
    <message>
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 दिन बाकी</translation>
    </message>
</context>
<context>
    <name>qv::Feedback</name>
    <message>
        <source>Explains clearly</source>
        <translation>साफ़ समझाते हैं</translation>
    </message>
    <message>
        <source>Answers doubts</source>
        <translation>डाउट हल करते हैं</translation>
    </message>
    <message>
        <source>Punctual</source>
        <translation>समय के पाबंद</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>कुल मिलाकर</translation>
    </message>
</context>
<context>
    <name>qv::Fees</name>
    <message>
        <source>Couldn't open the receipt. Try again later.</source>
        <translation>रसीद नहीं खुल सकी। बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <translation>%1 बकाया</translation>
    </message>
    <message>
        <source>Next: %1 on %2</source>
        <extracomment>%1 is the amount left, %2 the due date.</extracomment>
        <translation>अगली: %2 को %1</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>बकाया राशि</translation>
    </message>
    <message>
        <source>All paid</source>
        <translation>पूरा भुगतान हो गया</translation>
    </message>
    <message>
        <source>%1 paid of %2</source>
        <extracomment>%1 is the paid total, %2 the net amount.</extracomment>
        <translation>%2 में से %1 दिया</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>भुगतान हुआ</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>आंशिक</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>बकाया</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>बाकी</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Receipt %1</source>
        <translation>रसीद %1</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>नकद</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>कार्ड</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>Bank transfer</source>
        <translation>बैंक ट्रांसफ़र</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
</context>
<context>
    <name>qv::Gallery</name>
    <message>
        <source>1 photo</source>
        <translation>1 फ़ोटो</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 फ़ोटो</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 वीडियो</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 वीडियो</translation>
    </message>
    <message>
        <source>Being prepared</source>
        <translation>तैयार हो रहा है</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>This is still being prepared. Please try again a little later.</source>
        <translation>यह अभी तैयार हो रहा है। कृपया थोड़ी देर बाद फिर कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>qv::GameTexts</name>
    <message>
        <source>Memory Match</source>
        <translation>मेमोरी मैच</translation>
    </message>
    <message>
        <source>Turn two cards at a time and find every pair.</source>
        <translation>एक बार में दो कार्ड पलटिए और सारे जोड़े ढूँढिए।</translation>
    </message>
    <message>
        <source>Schulte Grid</source>
        <translation>शुल्टे ग्रिड</translation>
    </message>
    <message>
        <source>Tap the numbers in order, as fast as you can.</source>
        <translation>संख्याएँ क्रम से, जितनी जल्दी हो सके, टैप कीजिए।</translation>
    </message>
    <message>
        <source>Quick Math</source>
        <translation>क्विक मैथ</translation>
    </message>
    <message>
        <source>Solve as many sums as you can — keep a streak.</source>
        <translation>जितने हो सकें सवाल हल कीजिए — लगातार सही रखिए।</translation>
    </message>
    <message>
        <source>Pattern Logic</source>
        <translation>पैटर्न लॉजिक</translation>
    </message>
    <message>
        <source>What comes next in the sequence?</source>
        <translation>क्रम में आगे क्या आएगा?</translation>
    </message>
    <message>
        <source>Odd One Out</source>
        <translation>अलग कौन</translation>
    </message>
    <message>
        <source>Spot the one that is different.</source>
        <translation>जो अलग है उसे पहचानिए।</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>सांस का अभ्यास</translation>
    </message>
    <message>
        <source>Box breathing, 4-4-4-4, to calm down.</source>
        <translation>शांत होने के लिए 4-4-4-4 बॉक्स ब्रीदिंग।</translation>
    </message>
    <message>
        <source>Bubble Pop</source>
        <translation>बबल पॉप</translation>
    </message>
    <message>
        <source>Pop floating bubbles. No score, just calm.</source>
        <translation>तैरते बुलबुले फोड़िए। स्कोर नहीं, बस सुकून।</translation>
    </message>
</context>
<context>
    <name>qv::Kit</name>
    <message>
        <source>Your sign-in has ended. Please sign in again.</source>
        <comment>error text</comment>
        <translation>आपका साइन-इन ख़त्म हो गया। फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <comment>error text</comment>
        <translation>इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <comment>error text</comment>
        <translation>कुछ गड़बड़ हुई।</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>relative time</comment>
        <translation>अभी</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <comment>relative time, minutes</comment>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, two hours or more</comment>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, exactly one hour</comment>
        <translation>%1 घंटा पहले</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <comment>relative time, exactly one day</comment>
        <translation>1 दिन पहले</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <comment>relative time, two to six days</comment>
        <translation>%1 दिन पहले</translation>
    </message>
</context>
<context>
    <name>qv::Learn</name>
    <message>
        <source>1 result</source>
        <translation>1 परिणाम</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 परिणाम</translation>
    </message>
    <message>
        <source>Notes, modules, worksheets</source>
        <translation>नोट्स, मॉड्यूल, वर्कशीट</translation>
    </message>
    <message>
        <source>1 document</source>
        <translation>1 दस्तावेज़</translation>
    </message>
    <message>
        <source>%1 documents</source>
        <translation>%1 दस्तावेज़</translation>
    </message>
    <message>
        <source>Continue where you stopped</source>
        <translation>जहाँ रुके थे वहीं से</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 वीडियो</translation>
    </message>
    <message>
        <source>%1 videos</source>
        <translation>%1 वीडियो</translation>
    </message>
</context>
<context>
    <name>qv::Lectures</name>
    <message>
        <source>Up to %1</source>
        <translation>%1 तक</translation>
    </message>
    <message>
        <source>Up to %1, by %2</source>
        <translation>%1 तक, %2 से पहले</translation>
    </message>
</context>
<context>
    <name>qv::Lesson</name>
    <message>
        <source>This lesson cannot be rated.</source>
        <translation>इस पाठ को रेट नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>You can rate a live class once it ends, if you watched at least half of it.</source>
        <translation>लाइव क्लास ख़त्म होने के बाद आप उसे रेट कर सकते हैं, अगर आपने कम से कम आधी देखी हो।</translation>
    </message>
    <message>
        <source>Watch at least %1% of the lesson to rate it.</source>
        <translation>रेट करने के लिए पाठ का कम से कम %1% देखें।</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 सितारा</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 सितारे</translation>
    </message>
    <message>
        <source>Class average %1 · 1 rating</source>
        <translation>क्लास औसत %1 · 1 रेटिंग</translation>
    </message>
    <message>
        <source>Class average %1 · %2 ratings</source>
        <translation>क्लास औसत %1 · %2 रेटिंग</translation>
    </message>
    <message>
        <source>Clear explanation</source>
        <translation>साफ़ समझाया</translation>
    </message>
    <message>
        <source>Too fast</source>
        <translation>बहुत तेज़</translation>
    </message>
    <message>
        <source>Audio issue</source>
        <translation>आवाज़ की समस्या</translation>
    </message>
    <message>
        <source>Video issue</source>
        <translation>वीडियो की समस्या</translation>
    </message>
    <message>
        <source>Need more examples</source>
        <translation>और उदाहरण चाहिए</translation>
    </message>
</context>
<context>
    <name>qv::Live</name>
    <message>
        <source>Today, %1</source>
        <translation>आज, %1</translation>
    </message>
    <message>
        <source>Starting soon — your teacher is getting ready.</source>
        <translation>जल्दी शुरू होगी — आपके टीचर तैयारी कर रहे हैं।</translation>
    </message>
    <message>
        <source>The class has not started yet</source>
        <translation>क्लास अभी शुरू नहीं हुई</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>%1 शुरू</translation>
    </message>
    <message>
        <source>This page opens the class by itself when your teacher goes live.</source>
        <translation>टीचर के लाइव होते ही यह पेज खुद क्लास खोल देगा।</translation>
    </message>
    <message>
        <source>Live since %1</source>
        <translation>%1 से लाइव</translation>
    </message>
</context>
<context>
    <name>qv::LiveChat</name>
    <message>
        <source>The chat opens when the class goes live.</source>
        <translation>क्लास लाइव होने पर चैट खुलेगी।</translation>
    </message>
    <message>
        <source>The class has ended. The chat is read-only.</source>
        <translation>क्लास ख़त्म हो गई है। चैट सिर्फ़ पढ़ी जा सकती है।</translation>
    </message>
    <message>
        <source>Connecting to the class…</source>
        <translation>क्लास से जुड़ रहे हैं…</translation>
    </message>
    <message>
        <source>You can't chat in this class.</source>
        <translation>आप इस क्लास में चैट नहीं कर सकते।</translation>
    </message>
    <message>
        <source>You can't chat until %1.</source>
        <translation>आप %1 तक चैट नहीं कर सकते।</translation>
    </message>
    <message>
        <source>The teacher has turned the chat off.</source>
        <translation>टीचर ने चैट बंद कर दी है।</translation>
    </message>
    <message>
        <source>Slow mode: one message every %1 s</source>
        <translation>स्लो मोड: हर %1 सेकंड में एक मैसेज</translation>
    </message>
</context>
<context>
    <name>qv::LiveHero</name>
    <message>
        <source>Live at %1</source>
        <translation>लाइव %1 बजे</translation>
    </message>
    <message>
        <source>Live tomorrow at %1</source>
        <translation>लाइव कल %1 बजे</translation>
    </message>
    <message>
        <source>Live on %1 at %2</source>
        <translation>लाइव %1, %2 बजे</translation>
    </message>
</context>
<context>
    <name>qv::LivePoll</name>
    <message>
        <source>1 vote</source>
        <translation>1 वोट</translation>
    </message>
    <message>
        <source>%1 votes</source>
        <translation>%1 वोट</translation>
    </message>
</context>
<context>
    <name>qv::LiveTalk</name>
    <message>
        <source>1 second to answer</source>
        <translation>जवाब के लिए 1 सेकंड</translation>
    </message>
    <message>
        <source>%1 seconds to answer</source>
        <translation>जवाब के लिए %1 सेकंड</translation>
    </message>
    <message>
        <source>%1 invites you to speak</source>
        <translation>%1 आपको बोलने के लिए बुला रहे हैं</translation>
    </message>
    <message>
        <source>%1 is speaking</source>
        <translation>%1 बोल रहे हैं</translation>
    </message>
    <message>
        <source>The teacher muted you</source>
        <translation>टीचर ने आपको म्यूट किया है</translation>
    </message>
    <message>
        <source>You're live — speak now</source>
        <translation>आप लाइव हैं — अब बोलें</translation>
    </message>
    <message>
        <source>Connecting your microphone…</source>
        <translation>आपका माइक जुड़ रहा है…</translation>
    </message>
    <message>
        <source>Your microphone is off</source>
        <translation>आपका माइक बंद है</translation>
    </message>
    <message>
        <source>Allow the microphone to speak in the class.</source>
        <translation>क्लास में बोलने के लिए माइक की अनुमति दें।</translation>
    </message>
    <message>
        <source>Your voice could not connect. Check your network and try again.</source>
        <translation>आपकी आवाज़ नहीं जुड़ पाई। नेटवर्क देखें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>The teacher ended your turn to speak.</source>
        <translation>टीचर ने आपका बोलने का समय खत्म किया।</translation>
    </message>
    <message>
        <source>Your time to speak is over.</source>
        <translation>आपका बोलने का समय खत्म हुआ।</translation>
    </message>
    <message>
        <source>The invite to speak has timed out.</source>
        <translation>बोलने का निमंत्रण समाप्त हो गया।</translation>
    </message>
</context>
<context>
    <name>qv::LiveTest</name>
    <message>
        <source>Question %1 of %2</source>
        <translation>प्रश्न %1 / %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 से.</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>समय खत्म</translation>
    </message>
    <message>
        <source>Answer locked in — wait for the reveal</source>
        <translation>उत्तर लॉक हो गया — रिज़ल्ट का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Correct! +%1 points</source>
        <translation>सही! +%1 अंक</translation>
    </message>
    <message>
        <source>Wrong answer · 0 points</source>
        <translation>गलत उत्तर · 0 अंक</translation>
    </message>
    <message>
        <source>No answer · 0 points</source>
        <translation>कोई उत्तर नहीं · 0 अंक</translation>
    </message>
    <message>
        <source>Score %1 · Rank #%2 of %3</source>
        <translation>स्कोर %1 · रैंक #%2 / %3</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>सही उत्तर: %1</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>आपका उत्तर: %1</translation>
    </message>
    <message>
        <source>Will be sent as %1</source>
        <translation>%1 के रूप में भेजा जाएगा</translation>
    </message>
    <message>
        <source>This does not read as a number yet.</source>
        <translation>यह अभी संख्या के रूप में नहीं पढ़ा जा रहा।</translation>
    </message>
    <message>
        <source>%1 questions · %2 seconds each</source>
        <translation>%1 प्रश्न · हर एक के लिए %2 सेकंड</translation>
    </message>
    <message>
        <source>Gold badge</source>
        <translation>गोल्ड बैज</translation>
    </message>
    <message>
        <source>Silver badge</source>
        <translation>सिल्वर बैज</translation>
    </message>
    <message>
        <source>Bronze badge</source>
        <translation>ब्रॉन्ज़ बैज</translation>
    </message>
    <message>
        <source>Rank #%1 of %2</source>
        <translation>रैंक #%1 / %2</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 अंक</translation>
    </message>
    <message>
        <source>%1 correct · %2 wrong</source>
        <translation>%1 सही · %2 गलत</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>जुड़ रहे हैं…</translation>
    </message>
    <message>
        <source>Waiting for the next question</source>
        <translation>अगले प्रश्न का इंतज़ार</translation>
    </message>
    <message>
        <source>Waiting for your teacher to show the first question</source>
        <translation>टीचर के पहला प्रश्न दिखाने का इंतज़ार</translation>
    </message>
    <message>
        <source>You're in!</source>
        <translation>आप जुड़ गए!</translation>
    </message>
</context>
<context>
    <name>qv::LoginController</name>
    <message>
        <source>Resend code</source>
        <translation>कोड दोबारा भेजें</translation>
    </message>
    <message>
        <source>Resend in %1s</source>
        <translation>%1 सेकंड में दोबारा भेजें</translation>
    </message>
    <message>
        <source>Enter your coaching's code</source>
        <translation>अपनी कोचिंग का कोड डालें</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>अपना नाम लिखें</translation>
    </message>
    <message>
        <source>Enter a valid phone number</source>
        <translation>सही फ़ोन नंबर डालें</translation>
    </message>
    <message>
        <source>Friend's referral code</source>
        <translation>दोस्त का रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Enter the 6 digits</source>
        <translation>6 अंक डालें</translation>
    </message>
</context>
<context>
    <name>qv::Materials</name>
    <message>
        <source>1 page</source>
        <translation>1 पेज</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 पेज</translation>
    </message>
    <message>
        <source>%1% watched</source>
        <translation>%1% देखा</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>%1 min video</source>
        <translation>%1 मिनट का वीडियो</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
</context>
<context>
    <name>qv::Media</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
    <message>
        <source>This photo could not be read.</source>
        <translation>यह फ़ोटो पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>This file is too large to attach.</source>
        <translation>यह फ़ाइल जोड़ने के लिए बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया।</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <translation>%1 को %2 में सहेजा गया।</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 सहेजा गया।</translation>
    </message>
</context>
<context>
    <name>qv::MyExams</name>
    <message>
        <source>You can add up to %1 exams of your own.</source>
        <translation>आप अपनी ओर से ज़्यादा से ज़्यादा %1 परीक्षाएँ जोड़ सकते हैं।</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <extracomment>%1 is the exam's name.</extracomment>
        <translation>“%1” हटाएँ?</translation>
    </message>
</context>
<context>
    <name>qv::MyVideoCard</name>
    <message>
        <source>You took back your permission to use this video.</source>
        <translation>आपने इस वीडियो के उपयोग की अनुमति वापस ले ली है।</translation>
    </message>
    <message>
        <source>You allowed your coaching to use this video.</source>
        <translation>आपने कोचिंग को इस वीडियो के उपयोग की अनुमति दी है।</translation>
    </message>
    <message>
        <source>This video stays with your coaching's staff only.</source>
        <translation>यह वीडियो सिर्फ़ आपकी कोचिंग के स्टाफ़ के पास रहेगा।</translation>
    </message>
    <message>
        <source>Sent %1</source>
        <translation>%1 को भेजा</translation>
    </message>
</context>
<context>
    <name>qv::NewChat</name>
    <message>
        <source>Write why you want to chat.</source>
        <translation>लिखें कि आप चैट क्यों करना चाहते हैं।</translation>
    </message>
    <message>
        <source>Request sent to %1</source>
        <translation>%1 को अनुरोध भेजा गया</translation>
    </message>
</context>
<context>
    <name>qv::NewsPost</name>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Watch on YouTube</source>
        <translation>YouTube पर देखें</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>लिंक खोलें</translation>
    </message>
    <message>
        <source>Being prepared</source>
        <translation>तैयार हो रहा है</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 पेज</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 पेज</translation>
    </message>
    <message>
        <source>This is still being prepared. Please try again a little later.</source>
        <translation>यह अभी तैयार हो रहा है। कृपया थोड़ी देर बाद फिर कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>qv::Plan</name>
    <message>
        <source>Day %1</source>
        <translation>दिन %1</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>क्लास</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>टेस्ट</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>रिवीज़न</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>छुट्टी</translation>
    </message>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
    <message>
        <source>S</source>
        <comment>weekday letter, Sunday</comment>
        <translation>र</translation>
    </message>
    <message>
        <source>M</source>
        <comment>weekday letter, Monday</comment>
        <translation>सो</translation>
    </message>
    <message>
        <source>T</source>
        <comment>weekday letter, Tuesday</comment>
        <translation>मं</translation>
    </message>
    <message>
        <source>W</source>
        <comment>weekday letter, Wednesday</comment>
        <translation>बु</translation>
    </message>
    <message>
        <source>T</source>
        <comment>weekday letter, Thursday</comment>
        <translation>गु</translation>
    </message>
    <message>
        <source>F</source>
        <comment>weekday letter, Friday</comment>
        <translation>शु</translation>
    </message>
    <message>
        <source>S</source>
        <comment>weekday letter, Saturday</comment>
        <translation>श</translation>
    </message>
    <message>
        <source>%1, nothing planned</source>
        <translation>%1, कुछ प्लान नहीं</translation>
    </message>
    <message>
        <source>%1, 1 thing planned</source>
        <translation>%1, 1 चीज़ प्लान है</translation>
    </message>
    <message>
        <source>%1, %2 things planned</source>
        <translation>%1, %2 चीज़ें प्लान हैं</translation>
    </message>
    <message>
        <source>%1 of %2 covered</source>
        <translation>%2 में से %1 पढ़ाए गए</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
</context>
<context>
    <name>qv::Profile</name>
    <message>
        <source>Made by Quorvel (%1).</source>
        <comment>%1 = the maker's web address</comment>
        <translation>Quorvel ने बनाया है (%1)।</translation>
    </message>
</context>
<context>
    <name>qv::ProfileMenu</name>
    <message>
        <source>Learning</source>
        <comment>menu group</comment>
        <translation>पढ़ाई</translation>
    </message>
    <message>
        <source>From your coaching</source>
        <comment>menu group</comment>
        <translation>आपकी कोचिंग से</translation>
    </message>
    <message>
        <source>Your videos</source>
        <comment>menu group</comment>
        <translation>आपके वीडियो</translation>
    </message>
    <message>
        <source>Account</source>
        <comment>menu group</comment>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Chats</source>
        <comment>menu entry</comment>
        <translation>चैट</translation>
    </message>
    <message>
        <source>%1 new message</source>
        <comment>chats detail, one-form</comment>
        <translation>%1 नया संदेश</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <comment>chats detail, other form</comment>
        <translation>%1 नए संदेश</translation>
    </message>
    <message>
        <source>Doubts, groups and classmates</source>
        <comment>chats detail</comment>
        <translation>डाउट, ग्रुप और सहपाठी</translation>
    </message>
    <message>
        <source>Challenges</source>
        <comment>menu entry</comment>
        <translation>चैलेंज</translation>
    </message>
    <message>
        <source>Play, climb the board, win prizes</source>
        <comment>challenges detail</comment>
        <translation>खेलें, बोर्ड पर चढ़ें, इनाम जीतें</translation>
    </message>
    <message>
        <source>My rewards</source>
        <comment>menu entry</comment>
        <translation>मेरे इनाम</translation>
    </message>
    <message>
        <source>%1 badges won</source>
        <comment>rewards detail, any count</comment>
        <translation>%1 बैज जीते</translation>
    </message>
    <message>
        <source>Badges, certificates, coupons</source>
        <comment>rewards detail</comment>
        <translation>बैज, प्रमाण पत्र, कूपन</translation>
    </message>
    <message>
        <source>Daily goal: %1 min</source>
        <comment>menu entry, %1 = minutes</comment>
        <translation>रोज़ का लक्ष्य: %1 मिनट</translation>
    </message>
    <message>
        <source>Your streak, reminder and badges</source>
        <comment>daily goal detail</comment>
        <translation>आपकी स्ट्रीक, रिमाइंडर और बैज</translation>
    </message>
    <message>
        <source>My exams</source>
        <comment>menu entry</comment>
        <translation>मेरी परीक्षाएँ</translation>
    </message>
    <message>
        <source>The exams you are preparing for</source>
        <comment>exams detail</comment>
        <translation>जिन परीक्षाओं की आप तैयारी कर रहे हैं</translation>
    </message>
    <message>
        <source>Next: %1 · %2</source>
        <comment>exams detail, %1 = name, %2 = when</comment>
        <translation>अगली: %1 · %2</translation>
    </message>
    <message>
        <source>My certificates</source>
        <comment>menu entry</comment>
        <translation>मेरे प्रमाण पत्र</translation>
    </message>
    <message>
        <source>Course certificates to view and share</source>
        <comment>certificates detail</comment>
        <translation>कोर्स के प्रमाण पत्र देखें और शेयर करें</translation>
    </message>
    <message>
        <source>%1 certificate</source>
        <comment>certificates detail, one-form</comment>
        <translation>%1 प्रमाण पत्र</translation>
    </message>
    <message>
        <source>%1 certificates</source>
        <comment>certificates detail, other form</comment>
        <translation>%1 प्रमाण पत्र</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>menu entry</comment>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Videos to watch offline</source>
        <comment>downloads detail</comment>
        <translation>ऑफ़लाइन देखने वाले वीडियो</translation>
    </message>
    <message>
        <source>Attendance</source>
        <comment>menu entry</comment>
        <translation>हाज़िरी</translation>
    </message>
    <message>
        <source>Calendar and class history</source>
        <comment>attendance detail</comment>
        <translation>कैलेंडर और क्लास का रिकॉर्ड</translation>
    </message>
    <message>
        <source>Fees &amp; receipts</source>
        <comment>menu entry</comment>
        <translation>फ़ीस और रसीदें</translation>
    </message>
    <message>
        <source>What is due, instalments, payments</source>
        <comment>fees detail</comment>
        <translation>बकाया, किश्तें, भुगतान</translation>
    </message>
    <message>
        <source>Coupons</source>
        <comment>menu entry</comment>
        <translation>कूपन</translation>
    </message>
    <message>
        <source>%1 new for you</source>
        <comment>coupons detail, %1 = new coupons</comment>
        <translation>आपके लिए %1 नए</translation>
    </message>
    <message>
        <source>Discount codes for your next course</source>
        <comment>coupons detail</comment>
        <translation>अगले कोर्स के लिए डिस्काउंट कोड</translation>
    </message>
    <message>
        <source>Refer &amp; earn</source>
        <comment>menu entry</comment>
        <translation>रेफ़र करें और कमाएँ</translation>
    </message>
    <message>
        <source>Give friends a discount, earn coupons</source>
        <comment>refer detail</comment>
        <translation>दोस्तों को छूट दें, कूपन कमाएँ</translation>
    </message>
    <message>
        <source>Consents</source>
        <comment>menu entry</comment>
        <translation>सहमतियाँ</translation>
    </message>
    <message>
        <source>What your coaching asked you to agree to</source>
        <comment>consents detail</comment>
        <translation>आपकी कोचिंग ने किन बातों पर सहमति माँगी</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>menu entry</comment>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Updates from your coaching</source>
        <comment>notifications detail</comment>
        <translation>कोचिंग की ख़बरें</translation>
    </message>
    <message>
        <source>%1 new reply from your tutor</source>
        <comment>notifications detail, one-form</comment>
        <translation>टीचर का %1 नया जवाब</translation>
    </message>
    <message>
        <source>%1 new replies from your tutors</source>
        <comment>notifications detail, other form</comment>
        <translation>टीचर के %1 नए जवाब</translation>
    </message>
    <message>
        <source>%1 new notification</source>
        <comment>notifications detail, one-form</comment>
        <translation>%1 नई सूचना</translation>
    </message>
    <message>
        <source>%1 new notifications</source>
        <comment>notifications detail, other form</comment>
        <translation>%1 नई सूचनाएँ</translation>
    </message>
    <message>
        <source>News</source>
        <comment>menu entry</comment>
        <translation>समाचार</translation>
    </message>
    <message>
        <source>%1 new</source>
        <comment>news and shorts detail, %1 = count</comment>
        <translation>%1 नए</translation>
    </message>
    <message>
        <source>Updates from your coaching</source>
        <comment>news detail</comment>
        <translation>आपकी कोचिंग की ताज़ा ख़बरें</translation>
    </message>
    <message>
        <source>Shorts</source>
        <comment>menu entry</comment>
        <translation>शॉर्ट्स</translation>
    </message>
    <message>
        <source>Short videos from your teachers</source>
        <comment>shorts detail</comment>
        <translation>आपके शिक्षकों के छोटे वीडियो</translation>
    </message>
    <message>
        <source>Gallery</source>
        <comment>menu entry</comment>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>Photos and videos from your coaching</source>
        <comment>gallery detail</comment>
        <translation>आपकी कोचिंग की फ़ोटो और वीडियो</translation>
    </message>
    <message>
        <source>Video requests</source>
        <comment>menu entry</comment>
        <translation>वीडियो अनुरोध</translation>
    </message>
    <message>
        <source>%1 to send</source>
        <comment>video requests detail, one-form</comment>
        <translation>%1 भेजना है</translation>
    </message>
    <message>
        <source>%1 to send</source>
        <comment>video requests detail, other form</comment>
        <translation>%1 भेजने हैं</translation>
    </message>
    <message>
        <source>Videos your coaching asks you to record</source>
        <comment>video requests detail</comment>
        <translation>वीडियो जो आपकी कोचिंग आपसे रिकॉर्ड करवाना चाहती है</translation>
    </message>
    <message>
        <source>Teach a lecture</source>
        <comment>menu entry</comment>
        <translation>लेक्चर पढ़ाएँ</translation>
    </message>
    <message>
        <source>Ask to teach a topic, then record it</source>
        <comment>lectures detail</comment>
        <translation>किसी टॉपिक को पढ़ाने की अनुमति माँगें, फिर रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Coachings</source>
        <comment>menu entry</comment>
        <translation>कोचिंग</translation>
    </message>
    <message>
        <source>%1 coaching on this phone</source>
        <comment>coachings detail, one-form</comment>
        <translation>इस फ़ोन पर %1 कोचिंग</translation>
    </message>
    <message>
        <source>%1 coachings on this phone</source>
        <comment>coachings detail, other form</comment>
        <translation>इस फ़ोन पर %1 कोचिंग</translation>
    </message>
    <message>
        <source>Add another coaching</source>
        <comment>menu entry</comment>
        <translation>दूसरी कोचिंग जोड़ें</translation>
    </message>
    <message>
        <source>Studying at another centre too?</source>
        <comment>add coaching detail</comment>
        <translation>किसी और कोचिंग में भी पढ़ते हैं?</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>menu entry</comment>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Phone's language</source>
        <comment>language: follow the system</comment>
        <translation>फ़ोन की भाषा</translation>
    </message>
    <message>
        <source>My devices</source>
        <comment>menu entry</comment>
        <translation>मेरे डिवाइस</translation>
    </message>
    <message>
        <source>Phones and browsers signed in to this account</source>
        <comment>devices detail</comment>
        <translation>इस अकाउंट में साइन इन फ़ोन और ब्राउज़र</translation>
    </message>
    <message>
        <source>Blocked students</source>
        <comment>menu entry</comment>
        <translation>ब्लॉक किए छात्र</translation>
    </message>
    <message>
        <source>Students whose comments and chats you don't see</source>
        <comment>blocked detail</comment>
        <translation>जिन छात्रों के कमेंट और चैट आपको नहीं दिखते</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu entry</comment>
        <translation>ऐप के बारे में</translation>
    </message>
    <message>
        <source>Who made the app, terms and privacy</source>
        <comment>about detail</comment>
        <translation>ऐप किसने बनाया, नियम और गोपनीयता</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>menu entry</comment>
        <translation>अपडेट देखें</translation>
    </message>
    <message>
        <source>Get the newest version</source>
        <comment>update detail</comment>
        <translation>नया वर्ज़न लें</translation>
    </message>
    <message>
        <source>Current version</source>
        <comment>menu entry</comment>
        <translation>मौजूदा वर्ज़न</translation>
    </message>
    <message>
        <source>Version copied</source>
        <comment>message after copying</comment>
        <translation>वर्ज़न कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>qv::PushController</name>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
</context>
<context>
    <name>qv::Referrals</name>
    <message>
        <source>Code copied</source>
        <translation>कोड कॉपी हो गया</translation>
    </message>
    <message>
        <source>Message copied — paste it anywhere</source>
        <translation>मैसेज कॉपी हुआ — कहीं भी पेस्ट करें</translation>
    </message>
    <message>
        <source>Join %1 with my code %2 and get %3 on your first course!</source>
        <comment>shared message, %1 = coaching, %2 = referral code, %3 = discount</comment>
        <translation>मेरे कोड %2 से %1 से जुड़ें और पहले कोर्स पर %3 पाएँ!</translation>
    </message>
    <message>
        <source>Your friend gets %1 on their first course. When they buy, you get %2.</source>
        <comment>%1 = the friend's discount, %2 = the student's</comment>
        <translation>आपके दोस्त को पहले कोर्स पर %1 मिलेगी। जब वह ख़रीदेगा, आपको %2 मिलेगी।</translation>
    </message>
    <message>
        <source>They give this code at the coaching when they enrol — %1 on their first course.</source>
        <comment>%1 = the friend's discount</comment>
        <translation>वह दाखिले के समय यह कोड कोचिंग में दे — पहले कोर्स पर %1।</translation>
    </message>
    <message>
        <source>When they buy, you get a %1 coupon in Profile → Coupons.</source>
        <comment>%1 = the student's discount</comment>
        <translation>जब वह ख़रीदेगा, आपको प्रोफ़ाइल → कूपन में %1 का कूपन मिलेगा।</translation>
    </message>
    <message>
        <source>Up to 1 reward a month.</source>
        <comment>monthly limit of one reward</comment>
        <translation>महीने में ज़्यादा से ज़्यादा 1 इनाम।</translation>
    </message>
    <message>
        <source>Up to %1 rewards a month.</source>
        <comment>monthly limit, %1 = count</comment>
        <translation>महीने में ज़्यादा से ज़्यादा %1 इनाम।</translation>
    </message>
    <message>
        <source>You joined with %1's code</source>
        <comment>%1 = who referred the student</comment>
        <translation>आप %1 के कोड से जुड़े</translation>
    </message>
    <message>
        <source>Joined</source>
        <comment>a referred friend's status</comment>
        <translation>जुड़े</translation>
    </message>
    <message>
        <source>Purchased</source>
        <comment>a referred friend's status</comment>
        <translation>ख़रीदा</translation>
    </message>
    <message>
        <source>Reward earned</source>
        <comment>a referred friend's status</comment>
        <translation>इनाम मिला</translation>
    </message>
</context>
<context>
    <name>qv::ResultController</name>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>गलत</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़े</translation>
    </message>
</context>
<context>
    <name>qv::Rewards</name>
    <message>
        <source>Code copied</source>
        <translation>कोड कॉपी हो गया</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>मिल गया</translation>
    </message>
    <message>
        <source>Your coaching contacted you</source>
        <translation>कोचिंग ने संपर्क किया</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>बाक़ी</translation>
    </message>
    <message>
        <source>Valid until %1</source>
        <translation>%1 तक मान्य</translation>
    </message>
    <message>
        <source>Call: %1</source>
        <translation>कॉल: %1</translation>
    </message>
</context>
<context>
    <name>qv::ShortPage</name>
    <message>
        <source>🎬 A short from %1 — watch it in our app:</source>
        <extracomment>%1 is who posted the short; the message's first line, before the short's text and link.</extracomment>
        <translation>🎬 %1 का एक शॉर्ट — हमारे ऐप में देखें:</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>शॉर्ट्स</translation>
    </message>
</context>
<context>
    <name>qv::SocialLinks</name>
    <message>
        <source>Could not open the link.</source>
        <comment>a social link did not open</comment>
        <translation>लिंक नहीं खुल सका।</translation>
    </message>
</context>
<context>
    <name>qv::Store</name>
    <message>
        <source>Free</source>
        <comment>price of a free course</comment>
        <translation>मुफ़्त</translation>
    </message>
    <message>
        <source>Lifetime access</source>
        <comment>access without end</comment>
        <translation>हमेशा का एक्सेस</translation>
    </message>
    <message>
        <source>1 day of access</source>
        <comment>access of exactly one day</comment>
        <translation>1 दिन का एक्सेस</translation>
    </message>
    <message>
        <source>%1 days of access</source>
        <comment>access of any other number of days, %1 = days</comment>
        <translation>%1 दिन का एक्सेस</translation>
    </message>
    <message>
        <source>%1% off</source>
        <comment>discount on a course's list price, %1 = percent</comment>
        <translation>%1% छूट</translation>
    </message>
    <message>
        <source>Already bought</source>
        <comment>pill on a course the student has</comment>
        <translation>पहले से खरीदा</translation>
    </message>
</context>
<context>
    <name>qv::StudentVideoLooks</name>
    <message>
        <source>Waiting</source>
        <translation>इंतज़ार में</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>अनुमति मिली</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>अस्वीकार</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>समय समाप्त</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>भेजा गया</translation>
    </message>
    <message>
        <source>In the course</source>
        <translation>कोर्स में जोड़ा गया</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>नहीं जोड़ा गया</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>भेजा जा रहा है</translation>
    </message>
    <message>
        <source>Being prepared</source>
        <translation>तैयार हो रहा है</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>स्वीकृत</translation>
    </message>
    <message>
        <source>Not accepted</source>
        <translation>स्वीकार नहीं हुआ</translation>
    </message>
    <message>
        <source>Waiting for your coaching</source>
        <translation>कोचिंग के जवाब का इंतज़ार</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>बहुत लंबा</translation>
    </message>
    <message>
        <source>Could not be prepared</source>
        <translation>तैयार नहीं हो सका</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>हटा दिया गया</translation>
    </message>
</context>
<context>
    <name>qv::StudentVideos</name>
    <message>
        <source>%1 s</source>
        <translation>%1 से.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
</context>
<context>
    <name>qv::Tests</name>
    <message>
        <source>%1 pts vs earlier</source>
        <translation>पहले से %1 अंक</translation>
    </message>
    <message>
        <source>Your first result will appear here.</source>
        <translation>आपका पहला रिज़ल्ट यहाँ दिखेगा।</translation>
    </message>
    <message>
        <source>Keep climbing — you are improving.</source>
        <translation>ऐसे ही आगे बढ़ें — सुधार हो रहा है।</translation>
    </message>
    <message>
        <source>Every test makes you sharper.</source>
        <translation>हर टेस्ट आपको और तेज़ बनाता है।</translation>
    </message>
    <message>
        <source>Your last test</source>
        <translation>आपका पिछला टेस्ट</translation>
    </message>
    <message>
        <source>Your last %1 tests</source>
        <translation>आपके पिछले %1 टेस्ट</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 दिन</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 दिन</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 घंटे</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 घंटे</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>Opens in %1</source>
        <translation>%1 में खुलेगा</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>जारी है</translation>
    </message>
    <message>
        <source>Open anytime</source>
        <translation>कभी भी दें</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>बंद हो गया</translation>
    </message>
    <message>
        <source>Closes in %1</source>
        <translation>%1 में बंद</translation>
    </message>
    <message>
        <source>Closes %1</source>
        <translation>%1 तक</translation>
    </message>
    <message>
        <source>Live test — join when your teacher starts it</source>
        <translation>लाइव टेस्ट — टीचर के शुरू करने पर जुड़ें</translation>
    </message>
    <message>
        <source>Not open yet</source>
        <translation>अभी खुला नहीं</translation>
    </message>
    <message>
        <source>Opens on %1</source>
        <translation>%1 को खुलेगा</translation>
    </message>
    <message>
        <source>No attempts left</source>
        <translation>कोई प्रयास बाकी नहीं</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>1 question</source>
        <translation>1 प्रश्न</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 प्रश्न</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 अंक</translation>
    </message>
    <message>
        <source>%1/%2 attempts used</source>
        <translation>%1/%2 प्रयास हो चुके</translation>
    </message>
    <message>
        <source>Attempt %1</source>
        <translation>प्रयास %1</translation>
    </message>
    <message>
        <source>Chapter-wise</source>
        <translation>अध्याय-वार</translation>
    </message>
    <message>
        <source>Full-length</source>
        <translation>फुल-लेंथ</translation>
    </message>
    <message>
        <source>Previous years</source>
        <translation>पिछले वर्ष</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>%1 of %2 attempted</source>
        <translation>%2 में से %1 दिए</translation>
    </message>
    <message>
        <source>Brilliant work!</source>
        <translation>शानदार!</translation>
    </message>
    <message>
        <source>Good effort!</source>
        <translation>अच्छी कोशिश!</translation>
    </message>
    <message>
        <source>Keep practising</source>
        <translation>अभ्यास जारी रखें</translation>
    </message>
    <message>
        <source>Academic Reading</source>
        <translation>एकेडमिक रीडिंग</translation>
    </message>
    <message>
        <source>General Training Reading</source>
        <translation>जनरल ट्रेनिंग रीडिंग</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>लिसनिंग</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>बैंड %1</translation>
    </message>
    <message>
        <source>Your answer: </source>
        <translation>आपका उत्तर: </translation>
    </message>
    <message>
        <source>Right answer: </source>
        <translation>सही उत्तर: </translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>Blank %1</source>
        <translation>रिक्त स्थान %1</translation>
    </message>
    <message>
        <source>Only you took this test so far</source>
        <translation>अभी तक यह टेस्ट सिर्फ़ आपने दिया</translation>
    </message>
    <message>
        <source>%1 students took this test</source>
        <translation>%1 विद्यार्थियों ने यह टेस्ट दिया</translation>
    </message>
    <message>
        <source>Rank %1 of %2</source>
        <translation>%2 में रैंक %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>%1/%2 right</source>
        <translation>%2 में %1 सही</translation>
    </message>
    <message>
        <source>Needs work</source>
        <translation>मेहनत चाहिए</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>मज़बूत</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Other questions</source>
        <translation>अन्य प्रश्न</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>आसान</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>कठिन</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>तय नहीं</translation>
    </message>
    <message>
        <source>You kept every answer you picked</source>
        <translation>आपने कोई चुना हुआ उत्तर नहीं बदला</translation>
    </message>
    <message>
        <source>You changed 1 answer</source>
        <translation>आपने 1 उत्तर बदला</translation>
    </message>
    <message>
        <source>You changed %1 answers</source>
        <translation>आपने %1 उत्तर बदले</translation>
    </message>
    <message>
        <source>No exam date</source>
        <translation>कोई तारीख नहीं</translation>
    </message>
    <message>
        <source>The exam date has passed</source>
        <translation>परीक्षा की तारीख निकल गई</translation>
    </message>
    <message>
        <source>The exam is today</source>
        <translation>परीक्षा आज है</translation>
    </message>
    <message>
        <source>day to the exam</source>
        <translation>दिन परीक्षा में</translation>
    </message>
    <message>
        <source>days to the exam</source>
        <translation>दिन परीक्षा में</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>रीडिंग</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>राइटिंग</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>स्पीकिंग</translation>
    </message>
    <message>
        <source>The timer runs for %1 minutes, even if you leave the app.</source>
        <translation>टाइमर %1 मिनट चलेगा, ऐप छोड़ने पर भी।</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>पास</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>पास नहीं</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>सही</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़े</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>गलत</translation>
    </message>
    <message>
        <source>Changed %1×</source>
        <translation>%1× बदला</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Class average</source>
        <translation>कक्षा का औसत</translation>
    </message>
    <message>
        <source>Topper</source>
        <translation>टॉपर</translation>
    </message>
    <message>
        <source>Score trend</source>
        <translation>स्कोर ट्रेंड</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>सबसे अच्छा %1</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <translation>%1 बाकी</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>पहुँच गए</translation>
    </message>
</context>
<context>
    <name>qv::TestsTabController</name>
    <message>
        <source>Open · %1</source>
        <translation>खुले · %1</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>आने वाले</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गए</translation>
    </message>
</context>
<context>
    <name>qv::Today</name>
    <message>
        <source>Good morning</source>
        <translation>सुप्रभात</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>नमस्कार</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>शुभ संध्या</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>आज, %1</translation>
    </message>
</context>
<context>
    <name>qv::Updates</name>
    <message>
        <source>Checking for updates…</source>
        <translation>अपडेट देख रहे हैं…</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>आपके पास नया वर्ज़न ही है।</translation>
    </message>
    <message>
        <source>Couldn't check for updates. Try again later.</source>
        <translation>अपडेट नहीं देख पाए। बाद में फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>नया वर्ज़न आ गया है</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message>
        <source>Update now to get the latest fixes and features. It takes a minute.</source>
        <translation>नए सुधार और फ़ीचर पाने के लिए अभी अपडेट करें। एक मिनट लगेगा।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>The update did not finish. Try again later.</source>
        <translation>अपडेट पूरा नहीं हुआ। बाद में फिर कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>qv::UploadCard</name>
    <message>
        <source>Finishing…</source>
        <translation>पूरा हो रहा है…</translation>
    </message>
    <message>
        <source>Sign in to this coaching again to finish sending.</source>
        <translation>भेजना पूरा करने के लिए इस कोचिंग में फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>Waiting for the network · %1% sent</source>
        <translation>नेटवर्क का इंतज़ार · %1% भेजा गया</translation>
    </message>
    <message>
        <source>Sending your video · %1%</source>
        <translation>आपका वीडियो भेजा जा रहा है · %1%</translation>
    </message>
</context>
<context>
    <name>qv::VideoControls</name>
    <message>
        <source>Volume</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Next video</source>
        <translation>अगला वीडियो</translation>
    </message>
    <message>
        <source>Previous video</source>
        <translation>पिछला वीडियो</translation>
    </message>
    <message>
        <source>Next: </source>
        <translation>अगला: </translation>
    </message>
    <message>
        <source>Previous: </source>
        <translation>पिछला: </translation>
    </message>
</context>
<context>
    <name>qv::VideoRequests</name>
    <message>
        <source>Your video was withdrawn.</source>
        <translation>आपका वीडियो वापस ले लिया गया।</translation>
    </message>
    <message>
        <source>Your permission was taken back.</source>
        <translation>आपकी अनुमति वापस ले ली गई।</translation>
    </message>
    <message>
        <source>With your coaching's frame</source>
        <translation>कोचिंग के फ़्रेम के साथ</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>बिना फ़्रेम</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Send by %1</source>
        <translation>%1 तक भेजें</translation>
    </message>
    <message>
        <source>Up to %1</source>
        <translation>%1 तक</translation>
    </message>
    <message>
        <source>No tries left</source>
        <translation>कोई प्रयास बाकी नहीं</translation>
    </message>
    <message>
        <source>1 try left</source>
        <translation>1 प्रयास बाकी</translation>
    </message>
    <message>
        <source>%1 tries left</source>
        <translation>%1 प्रयास बाकी</translation>
    </message>
    <message>
        <source>1 more</source>
        <translation>1 और</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 और</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>भेजा जा रहा है</translation>
    </message>
    <message>
        <source>To send</source>
        <translation>भेजना है</translation>
    </message>
</context>
</TS>
